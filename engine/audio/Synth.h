#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine
{

// Sound synthesis in code: tones, sweeps and noise bursts shaped by envelopes, a
// resonance-free low-pass, echo, and a note renderer for short looping music. Every
// function is deterministic (noise takes a seed), so the same recipe gives the same
// clip on every run. Samples are mono floats at SampleRate.
class Synth
{
public:
    static constexpr int SampleRate = AudioClip::DefaultSampleRate;

    enum class Waveform
    {
        Sine,
        Square,
        Saw,
        Triangle,
        Noise
    };

    // Attack, decay and release in seconds; sustain is a level 0..1. The release starts
    // `release` seconds before the end of the sound.
    struct Envelope
    {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0.7f;
        float release = 0.05f;

        float Level(float time, float duration) const;
    };

    // A voice for notes: its wave, envelope, level and brightness.
    struct Instrument
    {
        Waveform waveform = Waveform::Sine;
        Envelope envelope;
        float amplitude = 0.3f;
        float detuneCents = 0.0f; // a second oscillator this far above thickens the sound
        float lowpassHz = 0.0f;   // 0: unfiltered
    };

    // One note of a pattern; time in beats.
    struct Note
    {
        float beat;
        float beats;
        int midiNote;
        float velocity = 1.0f;
    };

    static std::size_t FramesFor(float seconds);
    static float NoteFrequency(int midiNote);

    static std::vector<float> Tone(float frequency, float seconds, Waveform waveform,
                                   const Envelope& envelope, float amplitude = 0.5f);
    // Exponential glide from one frequency to another (pitch falls or rises evenly in octaves).
    static std::vector<float> Sweep(float fromHz, float toHz, float seconds, Waveform waveform,
                                    const Envelope& envelope, float amplitude = 0.5f);
    // White noise through a low-pass whose corner glides from `fromHz` to `toHz`.
    static std::vector<float> NoiseBurst(float seconds, const Envelope& envelope, float amplitude,
                                         float fromHz, float toHz, std::uint32_t seed);
    static std::vector<float> Silence(float seconds);

    // One-pole low-pass whose corner glides from `fromHz` to `toHz` over the buffer.
    static void LowPass(std::vector<float>& samples, float fromHz, float toHz);
    // Feedback delay mixed over the dry sound; the tail wraps to the start when `wrap`
    // is set, so a looping clip keeps its echo across the seam.
    static void Echo(std::vector<float>& samples, float delaySeconds, float feedback, float mix, bool wrap);
    // Adds `source` × gain into `target` from `atSeconds` on, growing target as needed
    // (or wrapping round to its start when `wrap` is set).
    static void MixInto(std::vector<float>& target, const std::vector<float>& source, float atSeconds,
                        float gain = 1.0f, bool wrap = false);
    // Scales so the loudest sample is `peak`; silence stays silence.
    static void Normalize(std::vector<float>& samples, float peak);

    // Renders notes into a loop exactly `totalBeats` long at `beatsPerMinute`; tails
    // of notes running past the end come round to the start.
    static std::vector<float> RenderNotes(const std::vector<Note>& notes, const Instrument& instrument,
                                          float beatsPerMinute, float totalBeats);

    static AudioClipPtr MakeClip(std::string name, std::vector<float> samples);
};

} // namespace Engine
