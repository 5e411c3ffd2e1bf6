#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Engine
{
class Material;
}

namespace Varnel
{

// One paint of a ship's palette: the body material and the swatch shown on its button.
struct ShipColor
{
    std::string name;
    Engine::Material* material = nullptr;
    Engine::Color shade = Engine::Color::White();
};

} // namespace Varnel
