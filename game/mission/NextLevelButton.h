#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// On the level-completed panel: moves the selection on and loads the next mission.
class NextLevelButton : public Engine::Component
{
public:
    // Start: wired to the button on this object.
    void Start() override;
    void HandleOnClick() { LoadNextLevel(); }
    void LoadNextLevel();
};

} // namespace Varnel
