// First: everything below, this file's own header too, is optimised.
#include "engine/audio/OptimisedSynthesis.h"

#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace Engine
{

namespace
{

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Small, fast and seedable; the game's own random source is left alone.
class NoiseSource
{
public:
    // The xorshift steps in Next turn a zero state into zero for ever, so a zero seed is swapped
    // for a fixed non-zero one.
    explicit NoiseSource(std::uint32_t seed) : m_State(seed ? seed : 0x9E3779B9u) {}
    float Next()
    {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        // The 32-bit state divided by 2^31 spans 0 to 2, and taking 1 away centres it on zero: a
        // state of 0x80000000 gives 0.
        return static_cast<float>(m_State) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t m_State;
};

// Smooths the jump of a saw or square wave over one sample, which keeps high notes
// from aliasing into buzz.
float PolyBlep(float phase, float increment)
{
    // Just after the wrap the correction climbs from -1 to 0: with increment 0.1 and phase 0.05, t
    // is 0.5 and the result -0.25. An increment of 0 fails both range tests for a phase in 0..1,
    // so neither division is by zero.
    if (phase < increment)
    {
        const float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    // Just before the wrap it mirrors that, climbing from 0 to 1: phase 0.95 with increment 0.1
    // gives t = -0.5 and 0.25.
    if (phase > 1.0f - increment)
    {
        const float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Keeps its phase in cycles, from 0 up to but not including 1, and advances it by each sample's
// own frequency. A sweep therefore changes pitch without a jump in the wave.
class Oscillator
{
public:
    Oscillator(Synth::Waveform waveform, std::uint32_t seed) : m_Waveform(waveform), m_Noise(seed) {}

    float Next(float frequency)
    {
        // Half a cycle per sample is the highest frequency the sample rate can carry. The bound
        // also means the phase stays below 1.5 after a step, so a single subtraction brings it
        // back into range.
        const float increment = std::clamp(frequency / Synth::SampleRate, 0.0f, 0.5f);
        const float value = Value(increment);
        m_Phase += increment;
        if (m_Phase >= 1.0f)
        {
            m_Phase -= 1.0f;
        }
        return value;
    }

private:
    float Value(float increment)
    {
        switch (m_Waveform)
        {
        case Synth::Waveform::Sine:
            return std::sin(TwoPi * m_Phase);
        case Synth::Waveform::Square:
        {
            float value = m_Phase < 0.5f ? 1.0f : -1.0f;
            // The wave jumps up at phase 0 and down at 0.5, so the correction is added at the
            // first edge and, with the phase shifted by half a cycle, subtracted at the second.
            value += PolyBlep(m_Phase, increment);
            value -= PolyBlep(std::fmod(m_Phase + 0.5f, 1.0f), increment);
            return value * 0.7f; // a square sounds louder than a sine of the same peak
        }
        case Synth::Waveform::Saw:
            // The saw drops from 1 to -1 at the wrap, hence the subtraction: both sides of the
            // drop are pulled to 0.
            return (2.0f * m_Phase - 1.0f - PolyBlep(m_Phase, increment)) * 0.8f;
        case Synth::Waveform::Triangle:
            // Runs from 1 at phase 0 to -1 at 0.5 and back. It has corners but no jumps, so it
            // needs no PolyBlep.
            return 4.0f * std::fabs(m_Phase - 0.5f) - 1.0f;
        case Synth::Waveform::Noise:
            return m_Noise.Next();
        }
        return 0.0f;
    }

    Synth::Waveform m_Waveform;
    NoiseSource m_Noise;
    float m_Phase = 0.0f;
};

float CornerCoefficient(float hz)
{
    // The limits keep the coefficient strictly between 0 and 1, so the low-pass moves towards its
    // input without overshooting.
    const float clamped = std::clamp(hz, 10.0f, Synth::SampleRate * 0.45f);
    return 1.0f - std::exp(-TwoPi * clamped / Synth::SampleRate);
}

} // namespace

float Synth::Envelope::Level(float time, float duration) const
{
    if (time < 0.0f || time >= duration)
    {
        return 0.0f;
    }
    float level = sustain;
    if (attack > 0.0f && time < attack)
    {
        level = time / attack;
    }
    else if (decay > 0.0f && time < attack + decay)
    {
        level = 1.0f + (sustain - 1.0f) * ((time - attack) / decay);
    }
    // The release scales whatever level the earlier stages gave, so it also works on sounds too
    // short to reach the sustain. With the defaults, a duration of 0.1 and a time of 0.075, the
    // decay gives 0.79 and the release halves it to 0.395. A release longer than the sound starts
    // it already reduced.
    const float releaseStart = duration - release;
    if (release > 0.0f && time > releaseStart)
    {
        level *= std::max(0.0f, (duration - time) / release);
    }
    return level;
}

std::size_t Synth::FramesFor(float seconds)
{
    return seconds > 0.0f ? static_cast<std::size_t>(std::lround(seconds * SampleRate)) : 0;
}

float Synth::NoteFrequency(int midiNote)
{
    // MIDI note 69 is the A at 440 Hz and 12 semitones double the frequency, so note 81 gives 880.
    return 440.0f * std::exp2((midiNote - 69) / 12.0f);
}

std::vector<float> Synth::Tone(float frequency, float seconds, Waveform waveform, const Envelope& envelope,
                               float amplitude)
{
    return Sweep(frequency, frequency, seconds, waveform, envelope, amplitude);
}

std::vector<float> Synth::Sweep(float fromHz, float toHz, float seconds, Waveform waveform,
                                const Envelope& envelope, float amplitude)
{
    std::vector<float> samples(FramesFor(seconds));
    Oscillator oscillator(waveform, 1u);
    // A ratio needs two positive ends; otherwise the sweep holds `fromHz` throughout. Tone passes
    // equal ends and so skips the power below.
    const float ratio = (fromHz > 0.0f && toHz > 0.0f) ? toHz / fromHz : 1.0f;
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const float time = static_cast<float>(i) / SampleRate;
        // From 200 to 800 Hz the ratio is 4, so halfway through the frequency is 200 x 4^0.5 =
        // 400, one octave from either end.
        const float frequency = ratio == 1.0f ? fromHz : fromHz * std::pow(ratio, time / seconds);
        samples[i] = oscillator.Next(frequency) * envelope.Level(time, seconds) * amplitude;
    }
    return samples;
}

std::vector<float> Synth::NoiseBurst(float seconds, const Envelope& envelope, float amplitude, float fromHz,
                                     float toHz, std::uint32_t seed)
{
    std::vector<float> samples(FramesFor(seconds));
    NoiseSource noise(seed);
    for (float& sample : samples)
    {
        sample = noise.Next();
    }
    LowPass(samples, fromHz, toHz);
    // The filter takes level away; bring the burst back to the amplitude asked for.
    Normalize(samples, 1.0f);
    // The envelope comes after the filter and the scaling, so neither alters its shape.
    // `amplitude` is thus the noise's peak before shaping.
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        samples[i] *= envelope.Level(static_cast<float>(i) / SampleRate, seconds) * amplitude;
    }
    return samples;
}

std::vector<float> Synth::Silence(float seconds)
{
    return std::vector<float>(FramesFor(seconds), 0.0f);
}

void Synth::LowPass(std::vector<float>& samples, float fromHz, float toHz)
{
    if (samples.empty())
    {
        return;
    }
    // The floor of 10 Hz keeps the ratio positive and the division away from zero.
    const float from = std::max(fromHz, 10.0f);
    const float ratio = std::max(toHz, 10.0f) / from;
    const auto count = static_cast<float>(samples.size());
    // A steady corner needs its coefficient worked out once, which spares a power and an
    // exponential per sample.
    const bool gliding = std::fabs(ratio - 1.0f) > 1e-4f;
    float coefficient = CornerCoefficient(from);
    float state = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        if (gliding)
        {
            coefficient = CornerCoefficient(from * std::pow(ratio, static_cast<float>(i) / count));
        }
        // Each output covers a share of the distance to the input: with a coefficient of 0.25, a
        // constant input of 1 gives 0.25, then 0.4375.
        state += coefficient * (samples[i] - state);
        samples[i] = state;
    }
}

void Synth::Echo(std::vector<float>& samples, float delaySeconds, float feedback, float mix, bool wrap)
{
    const std::size_t delay = FramesFor(delaySeconds);
    const std::size_t count = samples.size();
    if (delay == 0 || delay >= count)
    {
        return;
    }
    // A feedback delay line holding only the repeats: wet[n] = mix x[n-d] + feedback wet[n-d].
    // For a loop, n-d wraps round and the line runs a second lap, so the repeats of the
    // end reach the start.
    std::vector<float> wet(count, 0.0f);
    for (int lap = 0; lap < (wrap ? 2 : 1); ++lap)
    {
        for (std::size_t i = wrap ? 0 : delay; i < count; ++i)
        {
            // With 10 samples and a delay of 3, sample 1 reads from 1 + 10 - 3 = 8. On the first
            // lap the wet line there is still zero; the second lap recomputes each value with the
            // tail filled in.
            const std::size_t from = i >= delay ? i - delay : i + count - delay;
            wet[i] = samples[from] * mix + wet[from] * feedback;
        }
    }
    // The repeats are added only now because the laps above must read the dry sound.
    for (std::size_t i = 0; i < count; ++i)
    {
        samples[i] += wet[i];
    }
}

void Synth::MixInto(std::vector<float>& target, const std::vector<float>& source, float atSeconds, float gain,
                    bool wrap)
{
    const std::size_t offset = FramesFor(atSeconds);
    if (!wrap && target.size() < offset + source.size())
    {
        target.resize(offset + source.size(), 0.0f);
    }
    if (target.empty())
    {
        return;
    }
    // An offset past the end of a loop folds back: 12 in a target of 10 starts at 2. Without
    // `wrap` the target has already grown enough to hold the whole source.
    std::size_t at = offset % target.size();
    for (float sample : source)
    {
        target[at] += sample * gain;
        if (++at == target.size())
        {
            at = 0;
        }
    }
}

void Synth::Normalize(std::vector<float>& samples, float peak)
{
    float loudest = 0.0f;
    for (float sample : samples)
    {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // Silence has no peak to scale from, and dividing by it would fill the buffer with invalid
    // values.
    if (loudest <= 0.0f)
    {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : samples)
    {
        sample *= scale;
    }
}

std::vector<float> Synth::RenderNotes(const std::vector<Note>& notes, const Instrument& instrument,
                                      float beatsPerMinute, float totalBeats)
{
    const float secondsPerBeat = 60.0f / beatsPerMinute;
    std::vector<float> loop(FramesFor(totalBeats * secondsPerBeat), 0.0f);
    const float detune = std::exp2(instrument.detuneCents / 1200.0f);
    // Patterns repeat the same notes bar after bar; each distinct note is made once.
    std::map<std::tuple<int, float, float>, std::vector<float>> rendered;
    for (const Note& note : notes)
    {
        // Velocity is part of the key because its level is baked into the samples. Tempo and
        // instrument are fixed for the whole call, so they are left out.
        auto [found, isNew] = rendered.try_emplace({note.midiNote, note.beats, note.velocity});
        std::vector<float>& voice = found->second;
        if (isNew)
        {
            const float seconds = note.beats * secondsPerBeat;
            const float frequency = NoteFrequency(note.midiNote);
            const float amplitude = instrument.amplitude * note.velocity;
            voice = Tone(frequency, seconds, instrument.waveform, instrument.envelope, amplitude);
            if (instrument.detuneCents != 0.0f)
            {
                const std::vector<float> second =
                    Tone(frequency * detune, seconds, instrument.waveform, instrument.envelope, amplitude);
                for (std::size_t i = 0; i < voice.size(); ++i)
                {
                    // Two voices in step would double the level; 0.6 holds the sum to at most 1.2
                    // times one voice.
                    voice[i] = (voice[i] + second[i]) * 0.6f;
                }
            }
            if (instrument.lowpassHz > 0.0f)
            {
                LowPass(voice, instrument.lowpassHz, instrument.lowpassHz);
            }
        }
        // Wrapping keeps the loop's length fixed, so it still repeats on the beat whatever the
        // last notes' tails do.
        MixInto(loop, voice, note.beat * secondsPerBeat, 1.0f, true);
    }
    return loop;
}

AudioClipPtr Synth::MakeClip(std::string name, std::vector<float> samples)
{
    // Mixed layers can add up past full scale, so the clip is cut to -1..1 here.
    for (float& sample : samples)
    {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), SampleRate);
}

} // namespace Engine
