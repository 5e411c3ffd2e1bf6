#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"
#include "game/audio/AudioChannel.h"
#include "game/audio/AudioClipName.h"

namespace Varnel::Audio
{

class AudioClipPlayer;
class AudioClipPlayerSpawner;
class AudioSettings;
class MusicPlaylist;

// The scene's sound: starts a random music track and plays positioned effects through
// the pool. One per scene.
class AudioManager : public Engine::Component
{
public:
    // Authored.
    AudioClipPlayerSpawner* m_Spawner = nullptr;
    AudioSettings* settings = nullptr;
    MusicPlaylist* playlist = nullptr;
    AudioClipPlayer* musicPlayer1 = nullptr;

    // Null when the scene has none.
    static AudioManager* Instance() { return m_Instance; }

    void PlayClipAtPos(AudioClipName name, const glm::vec3& position, AudioChannel channel);

    // Awake: becomes Instance.
    void Awake() override;
    // Start: a random track of the playlist fades in on the music player (a track still
    // being composed, as soon as it arrives).
    void Start() override;
    // OnDestroy: Instance is cleared if it names this manager.
    void OnDestroy() override;

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void HandleOnTrackReady(int wanted, int ready);

    bool m_WaitingForTrack = false;
    inline static AudioManager* m_Instance = nullptr;
};

} // namespace Varnel::Audio
