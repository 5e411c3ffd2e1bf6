#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// Continues a paused mission.
class ResumeGame : public Engine::Component
{
public:
    // Start: wired to the button on this object.
    void Start() override;
    void HandleOnClick();
};

} // namespace Varnel
