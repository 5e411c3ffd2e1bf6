// First: everything below, this file's own header too, is optimised.
#include "engine/audio/OptimisedSynthesis.h"

#include "game/audio/GameSounds.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/audio/Synth.h"

namespace Varnel::Audio
{

namespace
{

using Engine::Synth;
using Samples = std::vector<float>;
using Wave = Synth::Waveform;
using Env = Synth::Envelope;

// A struck sound: instant attack, falls away over `decay`, nothing held.
Env Hit(float decay, float release = 0.02f)
{
    // The 2 ms attack keeps the start from clicking, and the zero sustain level means the decay
    // alone sets how long the sound is heard.
    return Env{0.002f, decay, 0.0f, release};
}

Samples Notes(const std::vector<std::pair<float, int>>& startsAndNotes, float noteSeconds, Wave wave,
              float amplitude)
{
    Samples out;
    for (const auto& [start, note] : startsAndNotes)
    {
        Synth::MixInto(
            out,
            Synth::Tone(Synth::NoteFrequency(note), noteSeconds, wave, Hit(noteSeconds * 0.8f), amplitude),
            start);
    }
    return out;
}

// The lengths of the parts scale with `seconds`, so one recipe serves both blast sizes. At 1.6 s
// the bass sweep lasts 0.72 s and the debris starts at 0.4 s and runs for 0.96 s. The debris uses
// seed + 7, so that its noise is not a copy of the blast's.
Samples Explosion(float seconds, std::uint32_t seed)
{
    Samples out =
        Synth::NoiseBurst(seconds, Env{0.004f, 0.25f, 0.45f, seconds * 0.7f}, 0.8f, 3500.0f, 180.0f, seed);
    Synth::MixInto(out, Synth::Sweep(110.0f, 32.0f, seconds * 0.45f, Wave::Sine, Hit(seconds * 0.4f), 0.9f),
                   0.0f);
    // A second, later rumble: debris after the blast.
    Synth::MixInto(
        out, Synth::NoiseBurst(seconds * 0.6f, Env{0.05f, 0.2f, 0.5f, 0.3f}, 0.35f, 900.0f, 120.0f, seed + 7),
        seconds * 0.25f);
    return out;
}

Samples MissileLaunch()
{
    // The noise range rises from 700 to 5000 where the explosions fall, which makes this a
    // departing rush instead of a blast. The saw sweep climbs with it at low amplitude.
    Samples out = Synth::NoiseBurst(0.9f, Env{0.03f, 0.15f, 0.6f, 0.5f}, 0.7f, 700.0f, 5000.0f, 21u);
    Synth::MixInto(out, Synth::Sweep(180.0f, 720.0f, 0.7f, Wave::Saw, Env{0.02f, 0.2f, 0.4f, 0.3f}, 0.18f),
                   0.0f);
    return out;
}

Samples MissileImpact()
{
    Samples out = Synth::NoiseBurst(0.55f, Hit(0.35f, 0.15f), 0.8f, 6000.0f, 350.0f, 33u);
    Synth::MixInto(out, Synth::Sweep(220.0f, 48.0f, 0.3f, Wave::Sine, Hit(0.25f), 0.8f), 0.0f);
    return out;
}

Samples PlayerHit()
{
    Samples out = Synth::NoiseBurst(0.45f, Hit(0.3f, 0.1f), 0.7f, 2500.0f, 260.0f, 45u);
    Synth::MixInto(out, Synth::Sweep(320.0f, 70.0f, 0.35f, Wave::Square, Hit(0.3f), 0.45f), 0.0f);
    // Overdriven, so a hit on the player sounds harsher than a hit it lands.
    for (float& sample : out)
    {
        // Samples beyond about 0.39 are flattened: 0.5 becomes 1.1 and is cut to 0.85, while 0.2
        // becomes 0.44 and keeps its shape. Make normalizes afterwards, so this changes the tone
        // and not the final loudness.
        sample = std::clamp(sample * 2.2f, -0.85f, 0.85f);
    }
    return out;
}

Samples ShieldFull()
{
    Samples out = Notes({{0.0f, 72}, {0.07f, 76}, {0.14f, 79}, {0.21f, 84}}, 0.22f, Wave::Triangle, 0.45f);
    // The last note ends near 0.43 s. Silence from 0.4 to 0.8 s stretches the buffer so that the
    // echoes have samples to land in; it must be mixed in before the echo runs.
    Synth::MixInto(out, Synth::Silence(0.4f), 0.4f);
    Synth::Echo(out, 0.09f, 0.45f, 0.4f, false);
    return out;
}

Samples ShieldDepleted()
{
    Samples out = Synth::Sweep(880.0f, 140.0f, 0.55f, Wave::Square, Env{0.005f, 0.2f, 0.5f, 0.2f}, 0.35f);
    // Filtering before the notes are mixed in dulls the harsh square sweep alone; the three
    // falling notes keep their full tone.
    Synth::LowPass(out, 4000.0f, 900.0f);
    Synth::MixInto(out, Notes({{0.05f, 64}, {0.2f, 60}, {0.35f, 55}}, 0.2f, Wave::Triangle, 0.3f), 0.0f);
    return out;
}

Samples HealthLow()
{
    Samples out;
    for (int beep = 0; beep < 3; ++beep)
    {
        // Beeps start at 0, 0.22 and 0.44 s. In each, the 660 Hz tone begins where the 880 Hz one
        // ends and stops at 0.18 s, which leaves a gap of 0.04 s before the next beep.
        const float start = beep * 0.22f;
        Synth::MixInto(out, Synth::Tone(880.0f, 0.12f, Wave::Square, Env{0.004f, 0.02f, 0.8f, 0.03f}, 0.3f),
                       start);
        Synth::MixInto(out, Synth::Tone(660.0f, 0.06f, Wave::Sine, Env{0.004f, 0.02f, 0.8f, 0.02f}, 0.2f),
                       start + 0.12f);
    }
    Synth::LowPass(out, 3500.0f, 3500.0f);
    return out;
}

// The envelope scales with the length, so a blip of any duration keeps the same shape: decay and
// release together take 0.9 of it. Equal frequencies give a steady pitch.
Samples Blip(float fromHz, float toHz, float seconds, Wave wave, float amplitude)
{
    return Synth::Sweep(fromHz, toHz, seconds, wave, Env{0.002f, seconds * 0.6f, 0.2f, seconds * 0.3f},
                        amplitude);
}

Samples MenuButton()
{
    Samples out = Blip(1250.0f, 1250.0f, 0.06f, Wave::Sine, 0.5f);
    // 1875 Hz is 1.5 times 1250 Hz, a fifth above, and stops 0.02 s earlier, so it colours the
    // start of the click.
    Synth::MixInto(out, Blip(1875.0f, 1875.0f, 0.04f, Wave::Triangle, 0.2f), 0.0f);
    return out;
}

Samples BackButton()
{
    Samples out = Blip(900.0f, 900.0f, 0.05f, Wave::Sine, 0.45f);
    // The lower blip starts just as the first one ends, so the two are heard as a step down.
    Synth::MixInto(out, Blip(600.0f, 560.0f, 0.07f, Wave::Sine, 0.45f), 0.05f);
    return out;
}

Samples UpgradeItemButton()
{
    Samples out = Notes({{0.0f, 79}, {0.045f, 83}, {0.09f, 86}}, 0.12f, Wave::Triangle, 0.4f);
    Synth::Echo(out, 0.06f, 0.3f, 0.3f, false);
    return out;
}

Samples SceneButton()
{
    Samples out = Blip(420.0f, 1300.0f, 0.14f, Wave::Sine, 0.45f);
    Synth::MixInto(
        out, Synth::NoiseBurst(0.14f, Env{0.02f, 0.05f, 0.5f, 0.06f}, 0.08f, 2000.0f, 6000.0f, 55u), 0.0f);
    return out;
}

Samples CurrencyPurchaseButton()
{
    // A shimmer of three high partials, as of struck glass.
    Samples out = Synth::Tone(1568.0f, 0.4f, Wave::Triangle, Hit(0.35f, 0.05f), 0.3f);
    // The partials enter 0.03 s apart but end at 0.38 and 0.36 s, inside the 0.4 s of the first
    // tone.
    Synth::MixInto(out, Synth::Tone(2093.0f, 0.35f, Wave::Sine, Hit(0.3f, 0.05f), 0.25f), 0.03f);
    Synth::MixInto(out, Synth::Tone(2637.0f, 0.3f, Wave::Sine, Hit(0.25f, 0.05f), 0.18f), 0.06f);
    Synth::Echo(out, 0.07f, 0.35f, 0.3f, false);
    return out;
}

Samples Notification()
{
    Samples out = Synth::Tone(659.0f, 0.6f, Wave::Sine, Hit(0.55f, 0.05f), 0.4f);
    Synth::MixInto(out, Synth::Tone(988.0f, 0.7f, Wave::Sine, Hit(0.65f, 0.05f), 0.35f), 0.12f);
    Synth::MixInto(out, Synth::Tone(1976.0f, 0.3f, Wave::Sine, Hit(0.25f, 0.05f), 0.08f), 0.12f);
    Synth::Echo(out, 0.15f, 0.3f, 0.25f, false);
    return out;
}

Samples OutOfMissiles()
{
    Samples out;
    for (int click = 0; click < 2; ++click)
    {
        const float start = click * 0.11f;
        // The seed moves from 60 to 61 so that the second click is not an exact repeat of the
        // first.
        Synth::MixInto(
            out, Synth::NoiseBurst(0.025f, Hit(0.02f, 0.004f), 0.5f, 5000.0f, 2500.0f, 60u + click), start);
        Synth::MixInto(out, Synth::Tone(110.0f, 0.09f, Wave::Square, Env{0.002f, 0.05f, 0.4f, 0.03f}, 0.25f),
                       start);
    }
    Synth::LowPass(out, 1800.0f, 1800.0f);
    return out;
}

const std::vector<std::pair<std::string_view, std::function<Samples()>>>& Table()
{
    // Built on the first call and kept for the rest of the run. The names are views of string
    // literals, so they stay valid wherever they are handed out. The two explosions need lambdas
    // because their recipe takes arguments.
    static const std::vector<std::pair<std::string_view, std::function<Samples()>>> table = {
        {"explosion", [] { return Explosion(1.6f, 11u); }},
        {"explosion-small", [] { return Explosion(0.9f, 12u); }},
        {"missile-launch", MissileLaunch},
        {"missile-impact", MissileImpact},
        {"player-hit", PlayerHit},
        {"shield-full", ShieldFull},
        {"shield-depleted", ShieldDepleted},
        {"health-low", HealthLow},
        {"button-menu", MenuButton},
        {"button-back", BackButton},
        {"button-upgrade", UpgradeItemButton},
        {"button-scene", SceneButton},
        {"button-currency", CurrencyPurchaseButton},
        {"notification", Notification},
        {"out-of-missiles", OutOfMissiles},
    };
    return table;
}

} // namespace

// The name must match exactly. The sound is synthesized anew on each call, so a caller that plays
// it often should keep the clip.
Engine::AudioClipPtr GameSounds::Make(std::string_view recipe, float gain)
{
    for (const auto& [name, make] : Table())
    {
        if (name == recipe)
        {
            Samples samples = make();
            // Normalizing last makes the amplitudes inside a recipe matter only relative to each
            // other. The gain is limited before scaling: 0.5 asks for a level of 0.45, 1.5 for
            // 0.9, and a negative gain for 0.
            Synth::Normalize(samples, std::clamp(gain, 0.0f, 1.0f) * 0.9f);
            return Synth::MakeClip(std::string(name), std::move(samples));
        }
    }
    return nullptr;
}

const std::vector<std::string_view>& GameSounds::Recipes()
{
    // Collected once, in table order, so a recipe added to the table is listed here without
    // further work.
    static const std::vector<std::string_view> names = []
    {
        std::vector<std::string_view> list;
        for (const auto& entry : Table())
        {
            list.push_back(entry.first);
        }
        return list;
    }();
    return names;
}

} // namespace Varnel::Audio
