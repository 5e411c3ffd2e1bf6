#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace Engine
{

// How a sound placed in the world is heard. Distances in world units.
struct SpatialSettings
{
    float spatialBlend = 1.0f;  // 0: plain stereo, 1: fully placed in the world
    float minDistance = 1.0f;   // full level up to here
    float maxDistance = 500.0f; // silent from here on
};

// Plays clips on an object: one main clip (Play / Stop / IsPlaying) and any number of
// overlapping one-shots. Volume, pan and looping follow changes while playing; a
// source with a spatial blend is re-placed relative to the listener every frame.
// Deactivating or destroying the object stops everything it plays.
class AudioSource : public Component
{
public:
    AudioSource() = default;
    // A copy has the settings, not the sounds, of the original.
    AudioSource(const AudioSource& other);

    // Starts the assigned clip whenever the source is enabled.
    bool playOnAwake = false;

    const AudioClipPtr& Clip() const { return m_Clip; }
    // A new clip stops the one playing.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return m_Volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    // -1 left .. 1 right, for the 2D share of the sound.
    float PanStereo() const { return m_PanStereo; }
    void SetPanStereo(float pan);
    const SpatialSettings& Spatial() const { return m_Spatial; }
    void SetSpatial(const SpatialSettings& spatial);

    // Plays the clip from its start (restarting it when it plays already).
    void Play();
    void Stop();
    // The main clip only; one-shots do not count.
    bool IsPlaying() const;
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    // A one-off sound at a point of the world, with no object behind it.
    static AudioMixer::VoiceId PlayClipAtPoint(const AudioClipPtr& clip, const glm::vec3& position,
                                               float volume = 1.0f, const SpatialSettings& spatial = {});

    // The mixer voice of the main clip (0 when none), for the backend and tests.
    AudioMixer::VoiceId MainVoice() const { return m_MainVoice; }

    // OnEnable: plays the clip when playOnAwake is set.
    void OnEnable() override;
    // LateUpdate: every object has moved; spatial voices follow their source.
    void LateUpdate() override;
    // OnDisable: everything this source plays stops.
    void OnDisable() override;

private:
    AudioMixer::VoiceSettings VoiceFor(float volume) const;
    void ApplyLevels();

    AudioClipPtr m_Clip;
    float m_Volume = 1.0f;
    bool m_Loop = false;
    float m_PanStereo = 0.0f;
    SpatialSettings m_Spatial{0.0f, 1.0f, 500.0f};
    AudioMixer::VoiceId m_MainVoice = 0;
    std::vector<AudioMixer::VoiceId> m_OneShots;
};

} // namespace Engine
