#pragma once

#include <string>
#include <string_view>

namespace Engine
{
class GameObject;
}

namespace Varnel::Audio
{
class AudioClipPlayer;
class AudioClipPlayerSpawner;
class AudioManager;
} // namespace Varnel::Audio

namespace Varnel::Content
{

// Builds a scene's sound objects from the loaded AudioContent: the audio manager, its
// music player, a player for interface sounds and the pool of one-shot players.
class AudioBuilder
{
public:
    struct SceneAudio
    {
        Audio::AudioManager* manager = nullptr;
        Audio::AudioClipPlayer* musicPlayer = nullptr;
        Audio::AudioClipPlayer* interfacePlayer = nullptr; // for the scene's UIManager
        Audio::AudioClipPlayerSpawner* spawner = nullptr;
    };

    // Call from a scene builder after AudioContent is loaded; the playlist follows the
    // world of `scenePath` ("Scenes/Aqua Scenes/Combat" plays the Aqua playlist). All
    // pointers are null when the audio content is not loaded.
    static SceneAudio Build(std::string_view scenePath, Engine::GameObject* parent = nullptr);

    // "Aqua", "Hive", "Lava", "Sky", "Tutorial", else "Main Menu".
    static std::string WorldOf(std::string_view scenePath);
};

} // namespace Varnel::Content
