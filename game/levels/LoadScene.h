#pragma once

#include "engine/core/Component.h"
#include "game/core/SceneNames.h"

namespace Varnel
{

// A button action that loads a named scene through the current GameManager.
class LoadScene : public Engine::Component
{
public:
    SceneNames sceneName = SceneNames::MainMenu; // authored

    // Leaving for the main menu while a level is selected reports a level quit first.
    void HandleOnClick();
};

} // namespace Varnel
