#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// Authored marker; no behaviour.
class Difficulty : public Engine::Component
{
};

} // namespace Varnel
