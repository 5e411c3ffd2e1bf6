#pragma once

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/audio/AudioChannel.h"
#include "game/audio/AudioClipName.h"

namespace Varnel::Audio
{

class AudioClipLibrary;

// The player's three volumes (kept in the preferences) and the effects library; one
// for the whole run. Every volume write is stored, flushed and announced.
class AudioSettings : public Engine::DataAsset
{
public:
    AudioSettings();

    // Authored.
    AudioClipLibrary* library = nullptr;
    // Placement of positioned one-shots (world units); authored.
    float spatialBlend = 1.0f;
    float minDistance = 40.0f;
    float maxDistance = 800.0f;

    // Raised with the channel whose volume was written.
    Engine::Event<AudioChannel> OnVolumeChanged;

    float MasterVolume() const { return m_MasterVolume; }
    float MusicVolume() const { return m_MusicVolume; }
    float SfxVolume() const { return m_SfxVolume; }
    // Each clamps to [0, 1], stores, writes its preference, flushes, then announces.
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    // The matching write; any other channel value does nothing.
    void SetVolume(AudioChannel channel, float newVolume);

    // Master alone for Master, master x music for Music, master x sfx for Sfx.
    float GetUsableVolume(AudioChannel channel) const;
    Engine::AudioClipPtr GetClipByFileName(AudioClipName name) const;

    // Reloads the volumes from the preferences, taken into [0, 1] (absent keys keep the
    // value held) and drops every volume subscriber of the previous scene.
    void Initialize();

    void PlaySoundClipAtPos(const Engine::AudioClipPtr& clip, const glm::vec3& position,
                            AudioChannel channel) const;
    void PlaySoundClipAtPos(AudioClipName name, const glm::vec3& position, AudioChannel channel) const;

private:
    void Write(float& field, const char* key, float volume, AudioChannel channel);
    void ResetSubscribers();

    // 1 until the preferences are read.
    float m_MasterVolume = 1.0f;
    float m_MusicVolume = 1.0f;
    float m_SfxVolume = 1.0f;
};

} // namespace Varnel::Audio
