/*
 * Sums voices into stereo buffers while callers start, change and stop them, with one mutex
 * guarding the voice list, the output rate and the limiter. Start appends a voice and returns its
 * id; the setters and Stop only record targets and flags, which the next Mix makes audible by
 * gliding each voice's gains across that buffer. Apart from Reset, voices leave the list in Mix,
 * once faded out or read to the end, or in Start through PruneLocked, which keeps the list bounded
 * in time when nothing calls Mix.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Engine
{

namespace
{

// How long a finished or released voice is kept for the device to play its tail.
constexpr double TailSeconds = 0.25;

float SampleAt(const std::vector<float>& samples, double cursor, bool loop)
{
    const std::size_t count = samples.size();
    const auto index = static_cast<std::size_t>(cursor);
    const float fraction = static_cast<float>(cursor - static_cast<double>(index));
    const float a = samples[index];
    std::size_t nextIndex = index + 1;
    if (nextIndex >= count)
    {
        if (!loop)
        {
            return a;
        }
        nextIndex = 0;
    }
    return a + (samples[nextIndex] - a) * fraction;
}

constexpr std::size_t TypicalVoices = 48;

} // namespace

AudioMixer& AudioMixer::Instance()
{
    static AudioMixer mixer;
    return mixer;
}

// Panning only turns down the far side: gain 0.8 at pan 0.5 gives 0.4 on the left and 0.8 on the
// right.
float AudioMixer::LeftGain(float gain, float pan)
{
    return gain * std::clamp(1.0f - pan, 0.0f, 1.0f);
}

float AudioMixer::RightGain(float gain, float pan)
{
    return gain * std::clamp(1.0f + pan, 0.0f, 1.0f);
}

AudioMixer::VoiceId AudioMixer::Start(const AudioClipPtr& clip, const VoiceSettings& settings)
{
    if (!clip || clip->SampleCount() == 0)
    {
        return 0;
    }
    const double now = Time::RealTime();
    std::lock_guard lock(m_Mutex);
    // Without a device nothing calls Mix, so old voices have to be cleared out here or the list
    // would keep growing.
    PruneLocked(now);
    Voice voice;
    // Incrementing first makes 1 the first id, which leaves 0 free to mean "no voice".
    voice.id = ++m_LastId;
    voice.clip = clip;
    voice.gain = std::max(0.0f, settings.gain);
    voice.pan = std::clamp(settings.pan, -1.0f, 1.0f);
    voice.loop = settings.loop;
    voice.startTime = now;
    voice.endTime = now + clip->Length();
    // A new voice starts at its level at once; later changes glide over one buffer.
    voice.currentLeft = LeftGain(voice.gain, voice.pan);
    voice.currentRight = RightGain(voice.gain, voice.pan);
    // Room for a busy moment up front, so a burst of sounds in flight does not grow the list.
    if (m_Voices.capacity() < TypicalVoices)
    {
        m_Voices.reserve(TypicalVoices);
    }
    m_Voices.push_back(std::move(voice));
    return m_Voices.back().id;
}

void AudioMixer::SetGain(VoiceId id, float gain, float pan)
{
    std::lock_guard lock(m_Mutex);
    if (Voice* voice = Find(id); voice && !voice->released)
    {
        voice->gain = std::max(0.0f, gain);
        voice->pan = std::clamp(pan, -1.0f, 1.0f);
    }
}

void AudioMixer::SetLoop(VoiceId id, bool loop)
{
    const double now = Time::RealTime();
    std::lock_guard lock(m_Mutex);
    Voice* voice = Find(id);
    // A voice that has ended by the clock is left alone, so switching looping on cannot revive it.
    if (!voice || voice->loop == loop || !Playing(*voice, now))
    {
        return;
    }
    voice->loop = loop;
    if (!loop)
    {
        // Finish the pass in progress.
        const double length = voice->clip->Length();
        // A 2 s clip started at 10 and switched at 15 is 1 s into its third pass, so it ends at
        // 16.
        const double intoPass = std::fmod(now - voice->startTime, length);
        voice->endTime = now + (length - intoPass);
    }
}

void AudioMixer::Stop(VoiceId id)
{
    const double now = Time::RealTime();
    std::lock_guard lock(m_Mutex);
    if (Voice* voice = Find(id); voice && !voice->released)
    {
        // The voice counts as not playing from here on, but stays in the list so that Mix can fade
        // it out. Later SetGain calls skip it and cannot disturb the fade.
        voice->released = true;
        voice->stopTime = now;
    }
}

void AudioMixer::StopAll()
{
    const double now = Time::RealTime();
    std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices)
    {
        if (!voice.released)
        {
            voice.released = true;
            voice.stopTime = now;
        }
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const
{
    const double now = Time::RealTime();
    std::lock_guard lock(m_Mutex);
    const Voice* voice = Find(id);
    return voice && Playing(*voice, now);
}

std::optional<AudioMixer::VoiceState> AudioMixer::State(VoiceId id) const
{
    const double now = Time::RealTime();
    std::lock_guard lock(m_Mutex);
    const Voice* voice = Find(id);
    if (!voice || !Playing(*voice, now))
    {
        return std::nullopt;
    }
    // These are the target gains; the device may still be gliding towards them.
    return VoiceState{voice->gain, voice->pan, voice->loop, LeftGain(voice->gain, voice->pan),
                      RightGain(voice->gain, voice->pan)};
}

std::size_t AudioMixer::PlayingCount() const
{
    const double now = Time::RealTime();
    std::lock_guard lock(m_Mutex);
    return static_cast<std::size_t>(std::count_if(m_Voices.begin(), m_Voices.end(),
                                                  [&](const Voice& voice) { return Playing(voice, now); }));
}

void AudioMixer::SetOutputSampleRate(int framesPerSecond)
{
    std::lock_guard lock(m_Mutex);
    m_OutputSampleRate = framesPerSecond > 0 ? framesPerSecond : AudioClip::DefaultSampleRate;
    m_Limiter.SetSampleRate(m_OutputSampleRate);
}

int AudioMixer::OutputSampleRate() const
{
    std::lock_guard lock(m_Mutex);
    return m_OutputSampleRate;
}

void AudioMixer::Reset()
{
    std::lock_guard lock(m_Mutex);
    // m_LastId is not reset, so an id still held from before cannot match a voice started later.
    m_Voices.clear();
    m_Limiter.Reset();
}

void AudioMixer::Mix(float* stereo, std::size_t frames)
{
    std::fill(stereo, stereo + frames * 2, 0.0f);
    std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices)
    {
        MixVoice(voice, stereo, frames);
    }
    // Released voices have faded out over this buffer; finished ones have nothing left.
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.released || voice.rendered; });
    // Many loud voices at once add up past full scale; clamping them squares the waves off.
    m_Limiter.Process(stereo, frames);
}

void AudioMixer::MixVoice(Voice& voice, float* stereo, std::size_t frames) const
{
    if (voice.rendered || frames == 0)
    {
        return;
    }
    const float targetLeft = voice.released ? 0.0f : LeftGain(voice.gain, voice.pan);
    const float targetRight = voice.released ? 0.0f : RightGain(voice.gain, voice.pan);
    const std::vector<float>& samples = voice.clip->Samples();
    const auto count = static_cast<double>(samples.size());
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output advances 0.5 each time,
    // so pitch and duration are kept.
    const double step = static_cast<double>(voice.clip->SampleRate()) / m_OutputSampleRate;
    // The gain moves in equal steps from where the last buffer ended to the target, because a
    // sudden jump would be heard as a click.
    const float stepLeft = (targetLeft - voice.currentLeft) / static_cast<float>(frames);
    const float stepRight = (targetRight - voice.currentRight) / static_cast<float>(frames);
    float left = voice.currentLeft;
    float right = voice.currentRight;
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        left += stepLeft;
        right += stepRight;
        const float sample = SampleAt(samples, voice.cursor, voice.loop);
        stereo[frame * 2] += sample * left;
        stereo[frame * 2 + 1] += sample * right;
        voice.cursor += step;
        if (voice.cursor >= count)
        {
            if (!voice.loop)
            {
                voice.rendered = true;
                break;
            }
            // The remainder is kept rather than restarting at 0, so loops do not drift; fmod also
            // copes with a step longer than the whole clip.
            voice.cursor = std::fmod(voice.cursor, count);
        }
    }
    // Storing the exact target drops the rounding error that the repeated additions built up.
    voice.currentLeft = targetLeft;
    voice.currentRight = targetRight;
}

// Null for 0 and for voices already dropped, which lets callers pass stale ids. The pointer is
// good only while the lock is held and the list is unchanged.
AudioMixer::Voice* AudioMixer::Find(VoiceId id)
{
    auto found =
        std::find_if(m_Voices.begin(), m_Voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == m_Voices.end() ? nullptr : &*found;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const
{
    auto found =
        std::find_if(m_Voices.begin(), m_Voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == m_Voices.end() ? nullptr : &*found;
}

bool AudioMixer::Playing(const Voice& voice, double now) const
{
    return !voice.released && (voice.loop || now < voice.endTime);
}

// The caller must already hold m_Mutex, which is not recursive. A clip that ended at 3.0 s is
// dropped by a Start after 3.25 s; a looping voice stays until it is released.
void AudioMixer::PruneLocked(double now)
{
    std::erase_if(m_Voices,
                  [&](const Voice& voice)
                  {
                      const double silentSince = voice.released ? voice.stopTime : voice.endTime;
                      const bool silent = voice.released || !voice.loop;
                      return silent && now > silentSince + TailSeconds;
                  });
}

} // namespace Engine
