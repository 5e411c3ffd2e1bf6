#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// Marks the themed part of a screen; no behaviour.
class SceneTheme : public Engine::Component
{
};

} // namespace Varnel
