// First: everything below, this file's own header too, is optimised.
#include "engine/audio/OptimisedSynthesis.h"

#include "game/audio/MusicComposer.h"

#include <array>
#include <string>
#include <utility>

#include "engine/audio/Synth.h"

namespace Varnel::Audio
{

namespace
{

using Engine::Synth;
using Wave = Synth::Waveform;
using Env = Synth::Envelope;
using Notes = std::vector<Synth::Note>;

// The composer counts time in beats and gives each chord of the progression one bar of this
// length.
constexpr int BeatsPerBar = 4;

using Style = MusicStyle;

// Set from the content before any track is composed, and only read while tracks are.
std::vector<MusicStyle>& StyleTable()
{
    static std::vector<MusicStyle> styles;
    return styles;
}

// These views point into the strings held by StyleTable, so they must be rebuilt whenever that
// table changes.
std::vector<std::string_view>& StyleNames()
{
    static std::vector<std::string_view> names;
    return names;
}

// A few bits of deterministic variety for the lead line.
class Dice
{
public:
    // The multiplication spreads neighbouring seeds apart. Unsigned arithmetic wraps by
    // definition, so the sequence is the same on every platform.
    explicit Dice(std::uint32_t seed) : m_State(seed * 2654435761u + 1u) {}
    int Roll(int sides)
    {
        m_State = m_State * 1664525u + 1013904223u;
        // The low bits of a generator like this repeat after short periods, so the upper half of
        // the state is used. `sides` must be positive.
        return static_cast<int>((m_State >> 16) % static_cast<std::uint32_t>(sides));
    }

private:
    std::uint32_t m_State;
};

int Degree(const Style& style, int degree)
{
    // Rounds down for negative degrees too, where plain division would give a negative index.
    // Degree -1 gives octave -1 and index 6, the top scale note one octave lower; degree 9 gives
    // octave 1 and index 2.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int index = degree - octave * 7;
    return style.root + octave * 12 + style.scale[static_cast<std::size_t>(index)];
}

// Stacks every other scale note, so whether the chord is major or minor follows from the style's
// scale. Degree 4 takes degrees 4, 6 and 8, the last one already in the next octave.
std::array<int, 3> Chord(const Style& style, int degree)
{
    return {Degree(style, degree), Degree(style, degree + 2), Degree(style, degree + 4)};
}

// Appends the notes of all four parts with times in beats; the tempo comes in when they are
// rendered. The dice are rolled for the lead alone, so the seed leaves the other parts unchanged.
void Parts(const Style& style, int bars, std::uint32_t seed, Notes& bass, Notes& pad, Notes& arp, Notes& lead)
{
    Dice dice(seed);
    for (int bar = 0; bar < bars; ++bar)
    {
        const int degree = style.progression[static_cast<std::size_t>(bar % 4)];
        const auto chord = Chord(style, degree);
        const float start = static_cast<float>(bar * BeatsPerBar);
        // Bass: root on the beat, fifth on the off-beat of beat 3.
        for (int beat = 0; beat < BeatsPerBar; ++beat)
        {
            bass.push_back({start + beat, 0.9f, chord[0], beat == 0 ? 1.0f : 0.8f});
        }
        bass.push_back({start + 2.5f, 0.4f, chord[2], 0.6f});
        // Pad: the chord held for the bar, an octave and more up.
        for (int note : chord)
        {
            pad.push_back({start, static_cast<float>(BeatsPerBar), note + 24, 1.0f});
        }
        // Arpeggio: chord tones climbing, two octaves up.
        const int steps = style.arpPerBeat * BeatsPerBar;
        // With arpPerBeat 0 there are no steps, so the division by it below is not reached.
        for (int step = 0; step < steps; ++step)
        {
            // Six steps make one climb: three chord tones, then the same three an octave higher. A
            // chord of 48, 52, 55 gives 72, 76, 79, 84, 88, 91.
            const int note = chord[static_cast<std::size_t>(step % 3)] + 24 + (step % 6 >= 3 ? 12 : 0);
            const float length = 1.0f / static_cast<float>(style.arpPerBeat);
            arp.push_back({start + step * length, length * 0.9f, note, step % 2 == 0 ? 1.0f : 0.7f});
        }
        // Lead: on odd bars a short phrase of chord tones and neighbours, resting otherwise.
        if (bar % 2 == 1)
        {
            float beat = 0.0f;
            // Lengths are one beat for a third of the rolls and half a beat otherwise. The loop
            // tests the start of a note, so one that starts at 3.5 may last past the bar line.
            while (beat < BeatsPerBar)
            {
                const float length = dice.Roll(3) == 0 ? 1.0f : 0.5f;
                // Picks the root, third or fifth of the chord, moved up one scale step a quarter
                // of the time.
                const int tone = Degree(style, degree + 2 * dice.Roll(3) + (dice.Roll(4) == 0 ? 1 : 0)) + 24;
                lead.push_back({start + beat, length * 0.95f, tone, 0.9f});
                beat += length;
            }
        }
    }
}

// Each drum is synthesized once and stamped into the mix at its beats. The last argument of
// MixInto is true here, unlike in the one-shot effects, because the track loops. The mix must
// already have its full length.
void Drums(const Style& style, int bars, std::vector<float>& mix)
{
    const float secondsPerBeat = 60.0f / style.bpm;
    const std::vector<float> kick =
        Synth::Sweep(140.0f, 42.0f, 0.28f, Wave::Sine, Env{0.001f, 0.25f, 0.0f, 0.02f}, 0.6f);
    const std::vector<float> snare =
        Synth::NoiseBurst(0.18f, Env{0.001f, 0.15f, 0.0f, 0.02f}, 0.22f, 6000.0f, 1500.0f, 7u);
    std::vector<float> hat =
        Synth::NoiseBurst(0.04f, Env{0.001f, 0.035f, 0.0f, 0.004f}, 1.0f, 12000.0f, 12000.0f, 9u);
    // Noise less its low part leaves the bright hiss of a hi-hat.
    std::vector<float> low = hat;
    Synth::LowPass(low, 3000.0f, 3000.0f);
    for (std::size_t i = 0; i < hat.size(); ++i)
    {
        // hatLevel scales the hi-hat only. For the snare it is just a switch: any level above 0
        // brings it in at its own fixed amplitude.
        hat[i] = (hat[i] - low[i]) * style.hatLevel;
    }
    for (int bar = 0; bar < bars; ++bar)
    {
        for (int beat = 0; beat < BeatsPerBar; ++beat)
        {
            const float at = static_cast<float>(bar * BeatsPerBar + beat) * secondsPerBeat;
            if (style.fourOnTheFloor || beat % 2 == 0)
            {
                Synth::MixInto(mix, kick, at, 1.0f, true);
            }
            if (beat % 2 == 1 && style.hatLevel > 0.0f)
            {
                Synth::MixInto(mix, snare, at, 1.0f, true);
            }
            if (style.hatLevel > 0.0f)
            {
                Synth::MixInto(mix, hat, at + secondsPerBeat * 0.5f, 1.0f, true);
            }
        }
    }
}

// Stops at the shorter buffer and does not grow the mix, so the part rendered first sets the
// length of the track.
void Layer(std::vector<float>& mix, const std::vector<float>& part)
{
    for (std::size_t i = 0; i < mix.size() && i < part.size(); ++i)
    {
        mix[i] += part[i];
    }
}

} // namespace

Engine::AudioClipPtr MusicComposer::Compose(std::string_view styleName, std::uint32_t seed, int bars)
{
    const Style* style = nullptr;
    for (const Style& each : StyleTable())
    {
        if (each.name == styleName)
        {
            // The search runs on after a match, so of two styles with one name the later is used.
            // The pointer leads into StyleTable, which is why the styles must not be replaced
            // during composing.
            style = &each;
        }
    }
    if (!style || bars <= 0)
    {
        return nullptr;
    }
    Notes bass, pad, arp, lead;
    Parts(*style, bars, seed, bass, pad, arp, lead);
    const auto beats = static_cast<float>(bars * BeatsPerBar);
    std::vector<float> mix = Synth::RenderNotes(bass, style->bass, style->bpm, beats);
    Layer(mix, Synth::RenderNotes(pad, style->pad, style->bpm, beats));
    // Arpeggio and lead get a buffer of their own so that the echo leaves the bass and pad dry,
    // which keeps the low end clear.
    std::vector<float> high = Synth::RenderNotes(arp, style->arp, style->bpm, beats);
    Layer(high, Synth::RenderNotes(lead, style->lead, style->bpm, beats));
    if (style->echoSeconds > 0.0f)
    {
        Synth::Echo(high, style->echoSeconds, 0.4f, 0.35f, true);
    }
    Layer(mix, high);
    Drums(*style, bars, mix);
    // Done after the drums, since the summed parts can exceed the level that any one of them has.
    Synth::Normalize(mix, 0.8f);
    return Synth::MakeClip(std::string(style->name) + "-" + std::to_string(seed), std::move(mix));
}

void MusicComposer::SetStyles(std::vector<MusicStyle> styles)
{
    StyleTable() = std::move(styles);
    // The old names refer to strings of the replaced table, so they are dropped and taken again
    // from the new one.
    StyleNames().clear();
    for (const MusicStyle& style : StyleTable())
    {
        StyleNames().push_back(style.name);
    }
}

const std::vector<std::string_view>& MusicComposer::Styles()
{
    return StyleNames();
}

} // namespace Varnel::Audio
