#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine
{
class GameObject;
class Graphic;
} // namespace Engine

namespace Varnel
{

// One tab of a tab row: tints its graphics and shows its content exactly while on.
class UITabToggle : public Engine::Component
{
public:
    // Authored.
    std::vector<Engine::Graphic*> elements;
    Engine::Color onColor = Engine::Color(1.0f, 0.0f, 1.0f);
    Engine::Color offColor = Engine::Color::White();
    Engine::GameObject* tab = nullptr;
    bool on = false;

    void Start() override;
    void Toggle(bool value);
};

} // namespace Varnel
