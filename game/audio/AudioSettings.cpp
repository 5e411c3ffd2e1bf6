/*
 * Keeps the three volumes, stores them in the preferences and tells players the volume to use.
 * Each setter goes through Write, which checks, saves and then raises OnVolumeChanged; listeners
 * read the result back through GetUsableVolume. Initialize loads the saved volumes and empties the
 * subscriber list, so a player that subscribed before it hears no later change.
 */
#include "game/audio/AudioSettings.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Preferences.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/core/PreferenceKeys.h"

namespace Varnel::Audio
{

AudioSettings::AudioSettings()
{
    ResetSubscribers();
}

void AudioSettings::SetMasterVolume(float volume)
{
    Write(m_MasterVolume, PreferenceKeys::MasterVolume, volume, AudioChannel::Master);
}

void AudioSettings::SetMusicVolume(float volume)
{
    Write(m_MusicVolume, PreferenceKeys::MusicVolume, volume, AudioChannel::Music);
}

void AudioSettings::SetSfxVolume(float volume)
{
    Write(m_SfxVolume, PreferenceKeys::SfxVolume, volume, AudioChannel::Sfx);
}

void AudioSettings::SetVolume(AudioChannel channel, float newVolume)
{
    switch (channel)
    {
    case AudioChannel::Master:
        SetMasterVolume(newVolume);
        break;
    case AudioChannel::Music:
        SetMusicVolume(newVolume);
        break;
    case AudioChannel::Sfx:
        SetSfxVolume(newVolume);
        break;
    }
}

float AudioSettings::GetUsableVolume(AudioChannel channel) const
{
    switch (channel)
    {
    case AudioChannel::Music:
        // Master 0.5 and music 0.8 give 0.4.
        return m_MasterVolume * m_MusicVolume;
    case AudioChannel::Sfx:
        return m_MasterVolume * m_SfxVolume;
    // Master leaves the switch for the return below, which also answers a number outside the enum.
    case AudioChannel::Master:
        break;
    }
    return m_MasterVolume;
}

Engine::AudioClipPtr AudioSettings::GetClipByFileName(AudioClipName name) const
{
    return library ? library->GetClipByFileName(name) : nullptr;
}

void AudioSettings::Initialize()
{
    const auto read = [](const char* key, float current)
    {
        // The current value goes to GetFloat as the default and to InRange as the last argument,
        // so the volume already in the field is the one to fall back on.
        return PreferenceKeys::InRange(Engine::Preferences::GetFloat(key, current), PreferenceKeys::MinVolume,
                                       PreferenceKeys::MaxVolume, current);
    };
    m_MasterVolume = read(PreferenceKeys::MasterVolume, m_MasterVolume);
    m_MusicVolume = read(PreferenceKeys::MusicVolume, m_MusicVolume);
    m_SfxVolume = read(PreferenceKeys::SfxVolume, m_SfxVolume);
    ResetSubscribers();
}

void AudioSettings::PlaySoundClipAtPos(const Engine::AudioClipPtr& clip, const glm::vec3& position,
                                       AudioChannel channel) const
{
    // The channel's volume is worked out once, at the call, and no AudioClipPlayer is involved.
    Engine::AudioSource::PlayClipAtPoint(clip, position, GetUsableVolume(channel),
                                         Engine::SpatialSettings{spatialBlend, minDistance, maxDistance});
}

void AudioSettings::PlaySoundClipAtPos(AudioClipName name, const glm::vec3& position,
                                       AudioChannel channel) const
{
    // A name without a clip makes no sound.
    if (Engine::AudioClipPtr clip = GetClipByFileName(name))
    {
        PlaySoundClipAtPos(clip, position, channel);
    }
}

void AudioSettings::Write(float& field, const char* key, float volume, AudioChannel channel)
{
    // The field is set before the event is raised, because listeners read the volume back from it.
    // What is saved is the checked field, not the raw argument.
    field = PreferenceKeys::InRange(volume, PreferenceKeys::MinVolume, PreferenceKeys::MaxVolume, field);
    Engine::Preferences::SetFloat(key, field);
    Engine::Preferences::Save();
    OnVolumeChanged.Raise(channel);
}

void AudioSettings::ResetSubscribers()
{
    OnVolumeChanged.Clear();
    // A handler that does nothing is put back, so the list is not empty after a reset.
    OnVolumeChanged.Add([](AudioChannel) {});
}

} // namespace Varnel::Audio
