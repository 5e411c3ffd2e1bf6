/*
 * Parses music styles from JSON, checks them and installs them in the composer. Read collects the
 * named modes first because a style refers to its mode by name, then has ReadStyle fill one style
 * at a time. The helpers share one ContentReader whose failed state carries errors upward, so
 * results ignored along the way are caught by asking Failed later. Styles stay in a local vector
 * until the whole file has passed; only then does Load replace the composer's styles and set the
 * flag that EnsureLoaded relies on.
 */
#include "content/MusicStyleContent.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/course/ContentReader.h"
#include "engine/audio/Synth.h"
#include "engine/core/Paths.h"
#include "game/audio/MusicComposer.h"
#include "game/audio/MusicStyle.h"

namespace Varnel::Content
{

namespace
{

using Json = ContentReader::Json;
using Engine::Synth;

// Set once a Load of some file has succeeded. A later failed Load leaves it true, as the composer
// still has its earlier styles.
bool g_Loaded = false;

// A list of exactly `N` whole numbers.
template <std::size_t N>
bool WholeNumbers(ContentReader& reader, const Json& list, const std::string& at, std::array<int, N>& out)
{
    // N comes from the target array, so the declared type sets the required length. Where seven
    // entries are expected, six are refused outright, while a 2.0 in fourth place fails at "[3]"
    // because JSON keeps it as a floating-point number.
    if (!list.is_array() || list.size() != N)
    {
        return reader.Fail(at, "not a list of " + std::to_string(N) + " whole numbers");
    }
    for (std::size_t i = 0; i < N; ++i)
    {
        if (!list[i].is_number_integer())
        {
            return reader.Fail(at + "[" + std::to_string(i) + "]", "not a whole number");
        }
        out[i] = list[i].get<int>();
    }
    return true;
}

// Names match exactly, so "saw" gives Saw but "Saw" is an error; `out` changes only on a match.
bool ReadWave(ContentReader& reader, const Json& object, const std::string& path, Synth::Waveform& out)
{
    static const std::pair<const char*, Synth::Waveform> waves[] = {
        {"sine", Synth::Waveform::Sine},   {"square", Synth::Waveform::Square},
        {"saw", Synth::Waveform::Saw},     {"triangle", Synth::Waveform::Triangle},
        {"noise", Synth::Waveform::Noise},
    };
    std::string name;
    if (!reader.Get(object, path, "wave", name))
    {
        return false;
    }
    for (const auto& [known, wave] : waves)
    {
        if (name == known)
        {
            out = wave;
            return true;
        }
    }
    return reader.Fail(path + ".wave", "unknown wave \"" + name + "\"");
}

void ReadInstrument(ContentReader& reader, const Json& style, const std::string& path, const char* key,
                    Synth::Instrument& out)
{
    const Json* node = reader.Member(style, path, key);
    if (!node)
    {
        return;
    }
    const std::string at = path + "." + key;
    ReadWave(reader, *node, at, out.waveform);
    reader.Get(*node, at, "attack", out.envelope.attack);
    reader.Get(*node, at, "decay", out.envelope.decay);
    reader.Get(*node, at, "sustain", out.envelope.sustain);
    reader.Get(*node, at, "release", out.envelope.release);
    reader.Get(*node, at, "amplitude", out.amplitude);
    // Cleared first so that a missing optional key means 0 rather than the instrument's previous
    // value.
    out.detuneCents = 0.0f;
    out.lowpassHz = 0.0f;
    reader.Optional(*node, at, "detuneCents", out.detuneCents);
    reader.Optional(*node, at, "lowpassHz", out.lowpassHz);
    const Synth::Envelope& envelope = out.envelope;
    // The range test waits for a read without errors, since after a failure some fields may not
    // have been filled from the file.
    if (!reader.Failed() &&
        (envelope.attack < 0.0f || envelope.decay < 0.0f || envelope.release < 0.0f ||
         envelope.sustain < 0.0f || envelope.sustain > 1.0f || out.amplitude < 0.0f || out.lowpassHz < 0.0f))
    {
        reader.Fail(at, "times, amplitude and low-pass must not be negative, the sustain 0..1");
    }
}

void ReadStyle(ContentReader& reader, const Json& node, const std::string& at,
               const std::map<std::string, std::array<int, 7>>& modes, Audio::MusicStyle& out)
{
    reader.Get(node, at, "name", out.name);
    reader.Get(node, at, "bpm", out.bpm);
    reader.Get(node, at, "root", out.root);
    std::string mode;
    if (reader.Get(node, at, "mode", mode))
    {
        const auto found = modes.find(mode);
        if (found == modes.end())
        {
            reader.Fail(at + ".mode", "unknown mode \"" + mode + "\"");
        }
        else
        {
            // The seven intervals are copied, so the style needs nothing from the map once Read
            // returns.
            out.scale = found->second;
        }
    }
    if (const Json* progression = reader.Member(node, at, "progression"))
    {
        WholeNumbers(reader, *progression, at + ".progression", out.progression);
    }
    ReadInstrument(reader, node, at, "bass", out.bass);
    ReadInstrument(reader, node, at, "pad", out.pad);
    ReadInstrument(reader, node, at, "arp", out.arp);
    ReadInstrument(reader, node, at, "lead", out.lead);
    reader.Get(node, at, "arpPerBeat", out.arpPerBeat);
    reader.Get(node, at, "fourOnTheFloor", out.fourOnTheFloor);
    reader.Get(node, at, "hatLevel", out.hatLevel);
    reader.Get(node, at, "echoSeconds", out.echoSeconds);
    // The tempo must be above 0, whereas arpPerBeat, hatLevel and echoSeconds may be exactly 0.
    if (!reader.Failed() && (out.name.empty() || out.bpm <= 0.0f || out.root < 0 || out.root > 127 ||
                             out.arpPerBeat < 0 || out.hatLevel < 0.0f || out.echoSeconds < 0.0f))
    {
        reader.Fail(at, "needs a name, a positive tempo, a root note 0..127 and no negative levels");
    }
}

} // namespace

std::filesystem::path MusicStyleContent::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "music-styles.json";
}

bool MusicStyleContent::Read(const std::filesystem::path& file, std::vector<Audio::MusicStyle>& out)
{
    ContentReader reader(file.string());
    Json root;
    const Json* modeNodes = nullptr;
    const Json* styleNodes = nullptr;
    // Both node pointers point into `root`, which has to stay alive and unchanged while they are
    // used.
    if (!reader.ReadFile(root) || !(modeNodes = reader.Member(root, "", "modes")) ||
        !reader.GetArray(root, "", "styles", styleNodes))
    {
        return false;
    }
    if (!modeNodes->is_object())
    {
        return reader.Fail("modes", "not an object");
    }
    std::map<std::string, std::array<int, 7>> modes;
    for (const auto& [name, intervals] : modeNodes->items())
    {
        // modes[name] creates the entry before it is filled; a bad list ends the read, so a
        // half-filled mode reaches no style.
        if (!WholeNumbers(reader, intervals, "modes." + name, modes[name]))
        {
            return false;
        }
    }
    std::vector<Audio::MusicStyle> styles(styleNodes->size());
    for (std::size_t i = 0; i < styles.size() && !reader.Failed(); ++i)
    {
        const std::string at = "styles[" + std::to_string(i) + "]";
        ReadStyle(reader, (*styleNodes)[i], at, modes, styles[i]);
        // Each style is compared with those before it, so a name shared by styles 0 and 2 is
        // reported at "styles[2].name".
        for (std::size_t before = 0; before < i && !reader.Failed(); ++before)
        {
            if (styles[before].name == styles[i].name)
            {
                reader.Fail(at + ".name", "\"" + styles[i].name + "\" comes twice");
            }
        }
    }
    if (!reader.Failed() && styles.empty())
    {
        reader.Fail("styles", "needs at least one style");
    }
    if (reader.Failed())
    {
        return false;
    }
    out = std::move(styles);
    return true;
}

// Reads the file even when styles are loaded already; EnsureLoaded is the call that skips it.
bool MusicStyleContent::Load(const std::filesystem::path& file)
{
    std::vector<Audio::MusicStyle> styles;
    if (!Read(file, styles))
    {
        return false;
    }
    Audio::MusicComposer::SetStyles(std::move(styles));
    g_Loaded = true;
    return true;
}

bool MusicStyleContent::EnsureLoaded()
{
    // While no load has succeeded the flag stays false, so each call tries the default file again.
    return g_Loaded || Load(DefaultFile());
}

} // namespace Varnel::Content
