#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// Launches the selected mission; on the end-of-level panel it replays the same level.
class StartGameButton : public Engine::Component
{
public:
    // Start: wired to the button on this object.
    void Start() override;
    void HandleOnClick();
};

} // namespace Varnel
