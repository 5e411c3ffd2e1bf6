#pragma once

#include "game/core/SceneNames.h"

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Varnel
{
class GameManager;
class SettingsManager;
namespace Audio
{
class AudioClipPlayer;
}
} // namespace Varnel

namespace Varnel::Content
{

// The root object every scene carries: GameManager with the run's managers in their
// order, and the scene's sound (audio manager, music for the world, clip players).
GameManager& BuildSceneRoot();

// The player of interface sounds made by the last BuildSceneRoot, for the scene's UIManager.
Audio::AudioClipPlayer* SceneInterfacePlayer();

// The settings manager of the run (made on first use).
SettingsManager* RunSettingsManager();

// A click on `button` has the scene's root load `scene` (the screens' own ways between
// menus; the level loads and quits report themselves elsewhere).
void LoadSceneOnClick(Engine::Button& button, SceneNames scene);

} // namespace Varnel::Content
