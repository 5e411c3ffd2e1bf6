#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoftLimiter.h"

namespace Engine
{

// Every sound that is playing, as voices the output device pulls samples from.
//
// The main thread starts, changes and stops voices; the device's thread calls Mix.
// Whether a voice is still playing is decided by the engine's real-time clock
// (start time + clip length), not by how far the device has read, so sources behave
// the same with no device at all (tests, SDL_AUDIODRIVER=dummy, headless runs).
class AudioMixer
{
public:
    using VoiceId = std::uint64_t;

    // Gain 0..1 (not clamped above: the source's volume does that); pan -1 left .. 1 right.
    struct VoiceSettings
    {
        float gain = 1.0f;
        float pan = 0.0f;
        bool loop = false;
    };

    struct VoiceState
    {
        float gain;
        float pan;
        bool loop;
        float left;  // gain reaching the left speaker
        float right; // gain reaching the right speaker
    };

    static AudioMixer& Instance();

    // 0 when the clip is missing or empty.
    VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings);
    void SetGain(VoiceId voice, float gain, float pan);
    void SetLoop(VoiceId voice, bool loop);
    // The voice fades out over one device buffer, so stopping does not click.
    void Stop(VoiceId voice);
    void StopAll();

    bool IsPlaying(VoiceId voice) const;
    std::optional<VoiceState> State(VoiceId voice) const;
    std::size_t PlayingCount() const;

    // Device thread: adds every voice into `frames` interleaved stereo frames (the buffer
    // is overwritten), through the soft limiter: no sample goes past SoftLimiter::Ceiling.
    void Mix(float* stereo, std::size_t frames);

    void SetOutputSampleRate(int framesPerSecond);
    int OutputSampleRate() const;

    // Drops every voice (tests, engine restart).
    void Reset();

    // Balance law: the centre reaches both speakers at full gain.
    static float LeftGain(float gain, float pan);
    static float RightGain(float gain, float pan);

private:
    struct Voice
    {
        VoiceId id = 0;
        AudioClipPtr clip;
        float gain = 1.0f;
        float pan = 0.0f;
        bool loop = false;
        double startTime = 0.0; // real seconds
        double endTime = 0.0;   // real seconds; ignored while looping
        double stopTime = 0.0;  // real seconds, when released
        bool released = false;
        // Device-thread state.
        double cursor = 0.0; // frames into the clip
        float currentLeft = 0.0f;
        float currentRight = 0.0f;
        bool rendered = false; // reached the end of a non-looping clip
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    bool Playing(const Voice& voice, double now) const;
    void PruneLocked(double now);
    void MixVoice(Voice& voice, float* stereo, std::size_t frames) const;

    mutable std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    VoiceId m_LastId = 0;
    int m_OutputSampleRate = AudioClip::DefaultSampleRate;
    SoftLimiter m_Limiter{AudioClip::DefaultSampleRate};
};

} // namespace Engine
