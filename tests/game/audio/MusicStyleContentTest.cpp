/*
 * Tests the way of music styles from JSON to the composer. Read fills a vector of the caller's,
 * where the fields can be checked one by one, while EnsureLoaded and Load concern the list that
 * MusicComposer itself holds. One valid style text serves both sides: the field test reads it as
 * it is, and several bad-file cases replace a single piece of it so that only one thing is wrong.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/MusicStyleContent.h"
#include "engine/core/Log.h"
#include "game/audio/MusicComposer.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Engine::Synth;
using Varnel::Audio::MusicComposer;
using Varnel::Audio::MusicStyle;
using Varnel::Content::MusicStyleContent;

// One style whose every value differs from the others and from the defaults, with the
// two optional voice settings given once.
std::string StyleFile(const std::string& style)
{
    // The text goes in as it stands, so two styles joined by a comma make a list of two. The case
    // about a repeated name depends on that.
    return R"({"modes": {"odd": [0, 1, 4, 5, 7, 8, 11]}, "styles": [)" + style + "]}";
}
// The exact spelling matters, spaces included, because the bad-file test searches this text for
// pieces to replace. The bass leaves out detuneCents and lowpassHz to show their defaults, and the
// pad gives both.
const std::string DrumStyle = R"({
    "name": "drums", "bpm": 99.5, "root": 37, "mode": "odd", "progression": [0, 6, -1, 9],
    "bass": {"wave": "square", "attack": 0.01, "decay": 0.02, "sustain": 0.3, "release": 0.04, "amplitude": 0.5},
    "pad": {"wave": "saw", "attack": 0.1, "decay": 0.2, "sustain": 0.6, "release": 0.4, "amplitude": 0.05,
            "detuneCents": 12, "lowpassHz": 1500},
    "arp": {"wave": "noise", "attack": 0, "decay": 0.1, "sustain": 0, "release": 0, "amplitude": 0.2},
    "lead": {"wave": "triangle", "attack": 0.2, "decay": 0.3, "sustain": 1, "release": 0.5, "amplitude": 0.25},
    "arpPerBeat": 3, "fourOnTheFloor": true, "hatLevel": 0.07, "echoSeconds": 0.2})";

TEST(MusicStyleContentTest, TheShippedStylesReachTheComposerInTheirOrder)
{
    ASSERT_TRUE(MusicStyleContent::EnsureLoaded());
    // Vectors compare element by element, so a changed order fails just as a missing style does.
    EXPECT_EQ(MusicComposer::Styles(),
              (std::vector<std::string_view>{"menu", "aqua", "hive", "lava", "sky"}));
    EXPECT_NE(MusicComposer::Compose("hive", 1u, 1), nullptr);
    // A name outside the list gives null and does not fall back to another style.
    EXPECT_EQ(MusicComposer::Compose("polka", 1u, 1), nullptr);
}

TEST(MusicStyleContentTest, EachValueOfAStyleLandsInItsPlaceAndTheModeGivesTheScale)
{
    const ScratchContentFile file(StyleFile(DrumStyle));
    std::vector<MusicStyle> styles;
    ASSERT_TRUE(MusicStyleContent::Read(file.Path(), styles));
    // Must stop the test on failure, since styles[0] would be out of range in an empty vector.
    ASSERT_EQ(styles.size(), 1u);
    const MusicStyle& style = styles[0];
    EXPECT_EQ(style.name, "drums");
    EXPECT_FLOAT_EQ(style.bpm, 99.5f);
    EXPECT_EQ(style.root, 37);
    // The style gives only the mode's name. These seven numbers come from the "odd" entry of the
    // file's modes.
    EXPECT_EQ(style.scale, (std::array<int, 7>{0, 1, 4, 5, 7, 8, 11}));
    // Entries below 0 or beyond the seven notes of the scale, such as -1 and 9, are kept as
    // written and not wrapped.
    EXPECT_EQ(style.progression, (std::array<int, 4>{0, 6, -1, 9}));
    EXPECT_EQ(style.bass.waveform, Synth::Waveform::Square);
    EXPECT_FLOAT_EQ(style.bass.envelope.attack, 0.01f);
    EXPECT_FLOAT_EQ(style.bass.envelope.decay, 0.02f);
    EXPECT_FLOAT_EQ(style.bass.envelope.sustain, 0.3f);
    EXPECT_FLOAT_EQ(style.bass.envelope.release, 0.04f);
    EXPECT_FLOAT_EQ(style.bass.amplitude, 0.5f);
    EXPECT_EQ(style.bass.detuneCents, 0.0f) << "not given: none";
    EXPECT_EQ(style.bass.lowpassHz, 0.0f) << "not given: unfiltered";
    // The four voices use four different waves, so two voices swapped while reading would show up.
    EXPECT_EQ(style.pad.waveform, Synth::Waveform::Saw);
    EXPECT_FLOAT_EQ(style.pad.detuneCents, 12.0f);
    EXPECT_FLOAT_EQ(style.pad.lowpassHz, 1500.0f);
    EXPECT_EQ(style.arp.waveform, Synth::Waveform::Noise);
    EXPECT_EQ(style.lead.waveform, Synth::Waveform::Triangle);
    EXPECT_FLOAT_EQ(style.lead.envelope.sustain, 1.0f);
    EXPECT_EQ(style.arpPerBeat, 3);
    EXPECT_TRUE(style.fourOnTheFloor);
    EXPECT_FLOAT_EQ(style.hatLevel, 0.07f);
    EXPECT_FLOAT_EQ(style.echoSeconds, 0.2f);
}

TEST(MusicStyleContentTest, ABadFileNamesTheFieldAndTheComposerKeepsItsStyles)
{
    ASSERT_TRUE(MusicStyleContent::EnsureLoaded());
    const std::vector<std::string_view> before = MusicComposer::Styles();
    // Replaces the first occurrence of `from` in the valid style and wraps the result as a file.
    // `from` must match the text exactly: if it is not found, replace() throws std::out_of_range.
    auto with = [](const std::string& from, const std::string& to)
    {
        std::string style = DrumStyle;
        style.replace(style.find(from), from.size(), to);
        return StyleFile(style);
    };
    struct Case
    {
        std::string json;
        std::string field;
    };
    // The path is as precise as the check behind it. A missing or mistyped value names its own
    // field, a sustain of 1.5 is reported for the whole lead voice, and a tempo of 0 for the whole
    // style. Positions count from 0, so the 1.5 in third place is progression[2], and a repeated
    // name is reported at the second style, styles[1].
    const std::vector<Case> cases = {
        {"{", "(file): not valid JSON"},
        {R"({"styles": []})", "modes: missing"},
        {R"({"modes": {"odd": [0, 1, 2]}, "styles": []})", "modes.odd: not a list of 7 whole numbers"},
        {R"({"modes": {}, "styles": []})", "styles: needs at least one style"},
        {with(R"("mode": "odd")", R"("mode": "blues")"), "styles[0].mode: unknown mode \"blues\""},
        {with("[0, 6, -1, 9]", "[0, 6, 1.5, 9]"), "styles[0].progression[2]: not a whole number"},
        {with(R"("wave": "noise")", R"("wave": "kazoo")"), "styles[0].arp.wave: unknown wave \"kazoo\""},
        {with(R"("sustain": 1,)", R"("sustain": 1.5,)"), "styles[0].lead: times, amplitude and low-pass"},
        {with(R"("attack": 0.01, )", ""), "styles[0].bass.attack: missing"},
        {with(R"("bpm": 99.5)", R"("bpm": 0)"), "styles[0]: needs a name, a positive tempo"},
        {with(R"("hatLevel": 0.07)", R"("hatLevel": "loud")"), "styles[0].hatLevel: wrong type"},
        {StyleFile(DrumStyle + ", " + DrumStyle), "styles[1].name: \"drums\" comes twice"},
    };
    // Quiet mode does not keep messages from LogCapture; the checks below depend on that.
    Engine::Log::SetQuiet(true);
    for (const Case& c : cases)
    {
        const ScratchContentFile file(c.json);
        Engine::LogCapture log;
        EXPECT_FALSE(MusicStyleContent::Load(file.Path())) << c.json;
        EXPECT_TRUE(log.Contains(file.Names(c.field))) << c.field;
    }
    // Compared once after the last case, so it shows that a failed load changed the list, but not
    // which one.
    EXPECT_EQ(MusicComposer::Styles(), before);
}

} // namespace
} // namespace VarnelTest
