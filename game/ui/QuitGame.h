#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// Leaves the game.
class QuitGame : public Engine::Component
{
public:
    // Start: wired to the button on this object.
    void Start() override;
    void HandleOnClick();
};

} // namespace Varnel
