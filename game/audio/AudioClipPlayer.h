#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/audio/AudioChannel.h"
#include "game/audio/AudioClipName.h"

namespace Engine
{
class AudioSource;
}

namespace Varnel::Audio
{

class AudioSettings;

// Plays clips through the audio source on its object at the volume of its channel,
// follows volume changes while playing, stops when a mission pauses and fades in and
// out in 0.1 steps, one per 0.1 s of real time (so fades run during a pause). Play
// and Stop requests from any thread but the main one are ignored.
class AudioClipPlayer : public Engine::Component
{
public:
    AudioClipPlayer() = default;
    AudioClipPlayer(const AudioClipPlayer& other);

    // Authored.
    AudioChannel channel = AudioChannel::Sfx;
    float volumeMultiplier = 1.0f;
    AudioSettings* settings = nullptr;
    bool stopWhenPaused = true;
    bool looping = false;
    bool playOnAwake = true;

    // Where the mission's pause event comes from, set by the mission run (the audio sits
    // below it); when empty, no pause reaches the player.
    inline static std::function<Engine::Event<bool>*()> GamePauseEvent;

    // Found on the same object on first use; null when the object has none.
    Engine::AudioSource* Source() const;
    const Engine::AudioClipPtr& Clip() const { return m_Clip; }
    // Also becomes the source's clip.
    void SetClip(Engine::AudioClipPtr clip);
    bool IsPlaying() const;

    void Play(bool fadeIn);
    void Play(Engine::AudioClipPtr clip, bool fadeIn);
    void Play(Engine::AudioClipPtr clip, AudioChannel playChannel, bool fadeIn);
    void Play(AudioClipName name, AudioChannel playChannel, bool fadeIn);
    void Stop(bool fadeOut);
    // Source volume = volumeMultiplier x volume.
    void SetVolume(float volume);

    void HandleOnVolumeChanged(AudioChannel changed);
    void HandleOnGamePause(bool paused);

    // Awake: follows volume changes, plays the clip if playOnAwake, follows the mission's pause.
    void Awake() override;
    // Start: a player built before the scene's gameplay manager follows its pause from now.
    void Start() override;
    // OnDestroy: stops following the settings and the pause, which outlive this player.
    void OnDestroy() override;

private:
    float UsableVolume() const;
    void FollowGamePause();
    Engine::Sequence Fade(bool fadeIn);

    mutable Engine::AudioSource* m_Source = nullptr; // found on first use and kept
    Engine::AudioClipPtr m_Clip;
    Engine::EventToken m_VolumeToken = 0;
    // The pause event may belong to an object that goes first; its handler holds this
    // weakly and does nothing once the player is gone.
    std::shared_ptr<AudioClipPlayer*> m_Alive;
};

} // namespace Varnel::Audio
