#pragma once

namespace Engine
{
class GameObject;
}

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

} // namespace Varnel::Content
