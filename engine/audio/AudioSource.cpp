/*
 * Turns a source's volume, pan and spatial settings into mixer voices and keeps their ids.
 * VoiceFor combines the settings with the placement that Place computes from the current listener;
 * Play and PlayOneShot start voices with the result, and ApplyLevels sends it again to the main
 * voice after a setter call or, for spatial sources, each LateUpdate. One-shots keep the level and
 * pan they started with, and their ids are held so that OnDisable can stop them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSpatializer.h"
#include "engine/core/GameObject.h"

namespace Engine
{

namespace
{

AudioSpatializer::Result Place(const glm::vec3& position, float stereoPan, const SpatialSettings& spatial)
{
    // A plain stereo sound skips the listener altogether and keeps its full level and its own pan.
    if (spatial.spatialBlend <= 0.0f)
    {
        return AudioSpatializer::Result{1.0f, stereoPan};
    }
    const AudioListener* listener = AudioListener::Current();
    const auto placed = AudioSpatializer::Compute(position, listener ? &listener->GetTransform() : nullptr,
                                                  spatial.minDistance, spatial.maxDistance);
    return AudioSpatializer::Blend(placed, stereoPan, spatial.spatialBlend);
}

} // namespace

// m_MainVoice and m_OneShots are left at their defaults; copying the ids would let the copy stop
// or change the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), playOnAwake(other.playOnAwake), m_Clip(other.m_Clip), m_Volume(other.m_Volume),
      m_Loop(other.m_Loop), m_PanStereo(other.m_PanStereo), m_Spatial(other.m_Spatial)
{
}

void AudioSource::SetClip(AudioClipPtr clip)
{
    // Assigning the same clip again must not interrupt it.
    if (clip == m_Clip)
    {
        return;
    }
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyLevels();
}

void AudioSource::SetLoop(bool loop)
{
    m_Loop = loop;
    AudioMixer::Instance().SetLoop(m_MainVoice, loop);
}

void AudioSource::SetPanStereo(float pan)
{
    m_PanStereo = std::clamp(pan, -1.0f, 1.0f);
    ApplyLevels();
}

void AudioSource::SetSpatial(const SpatialSettings& spatial)
{
    m_Spatial = spatial;
    m_Spatial.spatialBlend = std::clamp(spatial.spatialBlend, 0.0f, 1.0f);
    ApplyLevels();
}

void AudioSource::Play()
{
    AudioMixer& mixer = AudioMixer::Instance();
    // The old voice is stopped before the active check, so calling Play on a disabled source still
    // silences what was playing. A missing or empty clip leaves m_MainVoice at 0.
    mixer.Stop(m_MainVoice);
    m_MainVoice = 0;
    if (!IsActiveAndEnabled())
    {
        return; // a switched-off source stays silent
    }
    m_MainVoice = mixer.Start(m_Clip, VoiceFor(m_Volume));
}

void AudioSource::Stop()
{
    AudioMixer::Instance().Stop(m_MainVoice);
    m_MainVoice = 0;
}

bool AudioSource::IsPlaying() const
{
    return m_MainVoice != 0 && AudioMixer::Instance().IsPlaying(m_MainVoice);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale)
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    AudioMixer& mixer = AudioMixer::Instance();
    // Finished ids are dropped on each call, so the list does not grow with every sound ever
    // played.
    std::erase_if(m_OneShots, [&](AudioMixer::VoiceId voice) { return !mixer.IsPlaying(voice); });
    AudioMixer::VoiceSettings settings = VoiceFor(m_Volume * std::max(volumeScale, 0.0f));
    // VoiceFor copies the source's loop setting, and a looping one-shot would not end by itself.
    settings.loop = false;
    if (const AudioMixer::VoiceId voice = mixer.Start(clip, settings))
    {
        m_OneShots.push_back(voice);
    }
}

AudioMixer::VoiceId AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, const glm::vec3& position,
                                                 float volume, const SpatialSettings& spatial)
{
    // Placement is worked out once, so the sound does not follow later listener movement.
    const auto placed = Place(position, 0.0f, spatial);
    return AudioMixer::Instance().Start(
        clip, {std::clamp(volume, 0.0f, 1.0f) * placed.attenuation, placed.pan, false});
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
    {
        Play();
    }
}

void AudioSource::LateUpdate()
{
    if (m_Spatial.spatialBlend > 0.0f && m_MainVoice != 0)
    {
        ApplyLevels();
    }
}

void AudioSource::OnDisable()
{
    AudioMixer& mixer = AudioMixer::Instance();
    Stop();
    for (AudioMixer::VoiceId voice : m_OneShots)
    {
        mixer.Stop(voice);
    }
    m_OneShots.clear();
}

AudioMixer::VoiceSettings AudioSource::VoiceFor(float volume) const
{
    const auto placed = Place(GetTransform().Position(), m_PanStereo, m_Spatial);
    return AudioMixer::VoiceSettings{volume * placed.attenuation, placed.pan, m_Loop};
}

void AudioSource::ApplyLevels()
{
    // With no main voice, or an inactive object, there is nothing to update; a later Play computes
    // fresh levels anyway.
    if (m_MainVoice == 0 || !GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    const AudioMixer::VoiceSettings settings = VoiceFor(m_Volume);
    AudioMixer::Instance().SetGain(m_MainVoice, settings.gain, settings.pan);
}

} // namespace Engine
