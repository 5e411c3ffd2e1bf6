/*
 * Pins down the JSON form of the save records and what reading accepts. The first tests compare
 * written text exactly: member order, float digits and local dates. The next ones read texts with
 * missing, unknown, null or wrong members and check both the result and what happened to the
 * record passed in. The last sends random records through Write, the one-pass reader and
 * SaveJson::Read and expects them back unchanged. All run under a fixed clock and time zone, since
 * fresh records and date texts depend on both.
 */
#include <random>

#include <gtest/gtest.h>

#include <limits>

#include "FakeSaveServices.h"
#include "engine/core/WallClock.h"
#include "game/data/LocalTime.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveJsonFastReader.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;
using namespace std::chrono;

// 2024-05-01 09:30:00.25 local time in a zone two hours east of UTC.
class SaveJsonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // m_Now is static so that the lambda can read it without capturing the fixture.
        Engine::WallClock::SetSource([] { return m_Now; });
    }
    void TearDown() override { Engine::WallClock::UseSystemClock(); }

    ScopedTimeZone m_Zone{"XST-2"};
    inline static DateTime m_Now = DateTime(sys_days(2024y / May / 1) + 7h + 30min + 250ms);
};

TEST_F(SaveJsonTest, AFreshRecordIsWrittenInTableOrderWithFreshValues)
{
    // The whole text is compared, so a reordered, renamed or added member fails here. Floats keep
    // a ".0" that integers lack, an unset ship id is written as null rather than left out, and
    // both dates show the fixture's clock.
    const PlayerSaveData fresh;
    EXPECT_EQ(SaveJson::Write(fresh),
              R"({"Gems":10.0,"Coins":1000.0,"CollectedAchievements":[],"DaysOfConsecutivePlay":1,)"
              R"("LastPlayDate":"2024-05-01T09:30:00.25+02:00","EnemiesDefeated":0,"DistanceTravelled":0,)"
              R"("MarksmanHitMissions":0,"LevelsWellSurvived":0,"OwnedShips":[],"SelectedShipID":null,)"
              R"("PlayedScenes":[],"BoosterPurchaseTime":"2024-05-01T09:30:00.25+02:00",)"
              R"("BoosterPurchaseMultiplier":0,"Inventory":[]})");
}

TEST_F(SaveJsonTest, NestedRecordsKeepTheirMemberOrderAndDerivedSumsStayOut)
{
    PlayerSaveData record;
    record.OwnedShips.emplace_back("viper", Varnel::Data::ShipStatUpgrade(1.5f, 0, 0.1f, 20), 11);
    LevelSceneSaveData scene("aqua");
    scene.AddData(0, 3, 500);
    record.PlayedScenes.push_back(scene);
    record.Inventory.emplace_back("booster");

    // Parsing and dumping again keeps the order only because this Json type stores members as they
    // were inserted; a sorting one would put shipMaterialIndex before upgrades.
    const SaveJson::Json json = SaveJson::Json::parse(SaveJson::Write(record));
    // The index 11 given above is reduced to 3 when the entry is built, so the reduced value is
    // what gets written.
    EXPECT_EQ(json["OwnedShips"][0].dump(),
              R"({"id":"viper","upgrades":{"Energy":1.5,"Health":0.0,"Shield":0.1,"Damage":20.0},)"
              R"("shipMaterialIndex":3})");
    // stars() and score() are worked out from the two lists, so neither appears in the text.
    EXPECT_EQ(json["PlayedScenes"][0].dump(),
              R"({"sceneId":"aqua","highestLevelIndex":0,"m_stars":[3],"m_score":[500]})");
    EXPECT_EQ(json["Inventory"][0].dump(), R"({"id":"booster","quantity":0})");
}

TEST_F(SaveJsonTest, FloatsAreWrittenInTheirShortestRoundTripForm)
{
    // The digits are the fewest that lead back to the same float. Written as a double, 0.1f would
    // come out as 0.10000000149011612 and a third as 0.3333333432674408.
    const std::pair<float, const char*> cases[] = {
        {10.0f, "10.0"},
        {1000.0f, "1000.0"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {0.0f, "0.0"},
        {1e-7f, "1e-07"},
        {16777216.0f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.0f / 3, "0.33333334"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(SaveJson::Float(value).dump(), text);
        // Follows the reading side: the text is parsed as a double and then narrowed, and the two
        // roundings together must still land on the starting float.
        EXPECT_EQ(static_cast<float>(SaveJson::Json::parse(text).get<double>()), value) << text;
    }
}

TEST_F(SaveJsonTest, TheLargestFloatsComeBackButNumbersPastThemFailTheRead)
{
    // The largest float is written as 3.4028235e+38, which as a double lies slightly above the
    // float's true value of about 3.40282347e38. A plain "greater than max" test would therefore
    // refuse the game's own text; the limit has to be the point where narrowing rounds to
    // infinity.
    for (const float extreme : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()})
    {
        PlayerSaveData record;
        record.Coins = extreme;
        PlayerSaveData back;
        ASSERT_EQ(SaveJson::Read(SaveJson::Write(record), back), SaveJson::ReadResult::Record) << extreme;
        EXPECT_EQ(back.Coins, extreme);
    }
    // Past the point where rounding to a float would give infinity.
    PlayerSaveData untouched;
    // That point is about 3.40282357e38, so 3.4028236e+38 is just beyond it while 3.4028235e+38 is
    // not.
    EXPECT_EQ(SaveJson::Read(R"({"Coins":3.4028236e+38})", untouched), SaveJson::ReadResult::Failed);
    EXPECT_EQ(SaveJson::Read(R"({"Coins":1e39})", untouched), SaveJson::ReadResult::Failed);
}

TEST_F(SaveJsonTest, DatesAreLocalIsoTextsThatReadBackAsTheSameInstant)
{
    // 23:00 UTC on the last day of 2023 is 01:00 on 1 January 2024 in the fixture's zone, so the
    // shift has to carry through day, month and year.
    const DateTime base = DateTime(sys_days(2023y / December / 31) + 23h);
    // A tick is 100 ns, which gives at most seven decimals: 1234567 ticks are .1234567 s. Trailing
    // zeros are dropped, and the fraction goes altogether when it is zero.
    const std::pair<DateTime, const char*> cases[] = {
        {base, "2024-01-01T01:00:00+02:00"},
        {base + 1234567ns * 100, "2024-01-01T01:00:00.1234567+02:00"},
        {base + 500ms, "2024-01-01T01:00:00.5+02:00"},
        {base + 99ns, "2024-01-01T01:00:00+02:00"}, // below a tick: cut
    };
    for (const auto& [instant, text] : cases)
    {
        EXPECT_EQ(LocalTime::Format(instant), text);
        // Compared with the instant cut to ticks, because the 99 ns of the last case are not in
        // the text.
        EXPECT_EQ(LocalTime::Parse(text), LocalTime::ToTicks(instant)) << text;
    }
    // Other offsets, UTC and local texts without an offset name the same instant.
    EXPECT_EQ(LocalTime::Parse("2023-12-31T18:00:00-05:00"), base);
    EXPECT_EQ(LocalTime::Parse("2023-12-31T23:00:00Z"), base);
    // Without an offset the text is taken as local time: 01:00 less the zone's two hours is 23:00
    // UTC the day before.
    EXPECT_EQ(LocalTime::Parse("2024-01-01T01:00:00"), base);

    // Dates that do not exist are refused, not rolled over to the next month or day, and the shape
    // is strict: a T between date and time, digits after the point, two-digit offset hours and
    // nothing after the end.
    for (const char* bad : {"", "2024-13-01T00:00:00Z", "2024-02-30T00:00:00Z", "2024-01-01 01:00:00Z",
                            "2024-01-01T01:00:00.Z", "2024-01-01T01:00:00+2:00", "2024-01-01T01:00:00Zjunk",
                            "0001-01-01T00:00:00Z", "2024-01-01T24:00:00Z"})
    {
        EXPECT_FALSE(LocalTime::Parse(bad).has_value()) << bad;
    }
}

// An offset of whole minutes cannot say the seconds of a local mean time; the text then
// shows the clock of the offset it writes, so it still names the instant.
TEST_F(SaveJsonTest, AZoneWhoseOffsetHasSecondsStillWritesTheInstant)
{
    // Replaces the fixture's zone for this test. The plus sign means west, so local time is 44
    // minutes 30 seconds behind UTC.
    const ScopedTimeZone zone("LMT+0:44:30");
    const DateTime instant = DateTime(sys_days(1950y / June / 1) + 12h + 250ms);
    // The true local clock reads 11:15:30.25, but the offset can only say -00:44. Taking 44
    // minutes from 12:00:00.25 gives 11:16:00.25, and adding them back gives the exact instant.
    EXPECT_EQ(LocalTime::Format(instant), "1950-06-01T11:16:00.25-00:44");
    EXPECT_EQ(LocalTime::Parse(LocalTime::Format(instant)), instant);
}

TEST_F(SaveJsonTest, ReadingIgnoresUnknownMembersAndKeepsFreshValuesForMissingOnes)
{
    PlayerSaveData record;
    record.Coins = 1.0f;
    ASSERT_EQ(SaveJson::Read(R"({"Gems":3.5,"Extra":{"deep":[1,2]},"OwnedShips":[{"id":"a"}]})", record),
              SaveJson::ReadResult::Record);
    EXPECT_FLOAT_EQ(record.Gems, 3.5f);
    EXPECT_FLOAT_EQ(record.Coins, 1000.0f); // a fresh value, not what the record held before
    EXPECT_EQ(record.DaysOfConsecutivePlay, 1);
    EXPECT_EQ(record.LastPlayDate, LocalTime::ToTicks(m_Now));
    EXPECT_TRUE(record.PlayedScenes.empty());
    ASSERT_EQ(record.OwnedShips.size(), 1u);
    // The ship in the text has only an id, so the rule for missing members holds inside nested
    // records too.
    EXPECT_EQ(record.OwnedShips[0].upgrades, Varnel::Data::ShipStatUpgrade());

    PlayerSaveData empty;
    ASSERT_EQ(SaveJson::Read("{}", empty), SaveJson::ReadResult::Record);
    // Equal only because the clock stands still: both records take their dates from it at
    // different moments.
    EXPECT_EQ(empty, PlayerSaveData());
}

TEST_F(SaveJsonTest, EmptyTextAndNullGiveNoRecord)
{
    // Empty differs from reading "{}", which yields a record of fresh values. Here nothing was
    // read, and the value set beforehand must survive.
    for (const char* text : {"", "  \n", "null"})
    {
        PlayerSaveData record;
        record.Gems = 5.0f;
        EXPECT_EQ(SaveJson::Read(text, record), SaveJson::ReadResult::Empty) << text;
        EXPECT_FLOAT_EQ(record.Gems, 5.0f);
    }
}

TEST_F(SaveJsonTest, TheColourIndexReadBackIsReducedLikeANewEntry)
{
    // The reduction keeps the sign, as the C++ remainder does: 11 gives 3 and -11 gives -3, so a
    // negative index stays negative.
    EXPECT_EQ(ShipData("a", {}, 11).shipMaterialIndex, 3);
    EXPECT_EQ(ShipData("a", {}, -1).shipMaterialIndex, -1);
    EXPECT_EQ(ShipData("a", {}, -11).shipMaterialIndex, -3);
    PlayerSaveData record;
    ASSERT_EQ(SaveJson::Read(R"({"OwnedShips":[{"id":"a","shipMaterialIndex":9}]})", record),
              SaveJson::ReadResult::Record);
    // 9 becomes 1, which shows that a value from the text goes through the same reduction as one
    // given to the constructor.
    EXPECT_EQ(record.OwnedShips[0].shipMaterialIndex, 1);
}

TEST_F(SaveJsonTest, ValuesOfTheWrongKindFailTheReadAndNameTheMember)
{
    struct Case
    {
        const char* text;
        const char* path;
    };
    // The path leads to the offending value with list positions counted from zero, so
    // /OwnedShips/1/id is the second ship. 4294967296 is 2 to the 32nd and would turn into 0 if it
    // were cut to 32 bits unchecked. 1e39 still fits a double and fails only at the float member,
    // so that member is named; 1e400 fits no double, so the parser itself fails and the path is
    // empty.
    const Case cases[] = {
        {R"({"Gems":"ten"})", "/Gems"},
        {R"({"Gems":1e39})", "/Gems"},
        {R"({"DaysOfConsecutivePlay":2.5})", "/DaysOfConsecutivePlay"},
        {R"({"EnemiesDefeated":4294967296})", "/EnemiesDefeated"},
        {R"({"LastPlayDate":"yesterday"})", "/LastPlayDate"},
        {R"({"OwnedShips":{}})", "/OwnedShips"},
        {R"({"OwnedShips":[{"id":"a"},{"id":7}]})", "/OwnedShips/1/id"},
        {R"({"PlayedScenes":[{"m_score":[1,"x"]}]})", "/PlayedScenes/0/m_score/1"},
        {R"({"SelectedShipID":5})", "/SelectedShipID"},
        {R"([1,2])", ""},
        {"88E828", ""},            // a number beyond every type: nlohmann's out_of_range
        {R"({"Gems":1e400})", ""}, // the same inside a record
    };
    for (const Case& c : cases)
    {
        PlayerSaveData record;
        // A value no fresh record has, so both a partial read and a reset to fresh values would
        // show.
        record.Gems = 77.0f;
        std::vector<JsonProblem> problems;
        EXPECT_EQ(SaveJson::Read(c.text, record, &problems), SaveJson::ReadResult::Failed) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].path, c.path);
        EXPECT_FLOAT_EQ(record.Gems, 77.0f) << "a failed read leaves the record alone";
    }
}

TEST_F(SaveJsonTest, NullListsReadAsEmptyAndANullShipIdStaysNull)
{
    PlayerSaveData record;
    ASSERT_EQ(
        SaveJson::Read(R"({"PlayedScenes":[{"sceneId":"s","m_stars":null}],"SelectedShipID":null})", record),
        SaveJson::ReadResult::Record);
    // A null list and the missing m_score both leave empty lists, and the sum over no levels is 0.
    EXPECT_EQ(record.PlayedScenes[0].stars(), 0);
    EXPECT_FALSE(record.SelectedShipID.has_value());
}

TEST_F(SaveJsonTest, AddDataKeepsTheBestResultPerLevel)
{
    LevelSceneSaveData scene("s");
    // Stars and score are judged apart. The second play has more stars but fewer points, so the
    // entry ends with 3 and 500, a pair that no single play reached.
    scene.AddData(0, 2, 500);
    scene.AddData(0, 3, 400);
    EXPECT_EQ(scene.m_stars, std::vector<int>{3});
    EXPECT_EQ(scene.m_score, std::vector<int>{500});
    EXPECT_EQ(scene.stars(), 3);
    EXPECT_EQ(scene.score(), 500);
    EXPECT_EQ(scene.highestLevelIndex, 0);

    LevelSceneSaveData far("t");
    far.AddData(2, 1, 100); // beyond the end: at its own index, the levels before it empty
    EXPECT_EQ(far.m_score, (std::vector<int>{0, 0, 100}));
    EXPECT_EQ(far.highestLevelIndex, 2);
}

// Random records of every shape survive a trip through their JSON text unchanged.
TEST_F(SaveJsonTest, RandomRecordsRoundTripThroughJson)
{
    // A fixed seed, so a failing trial comes up again on the next run of the same build.
    std::mt19937 random(20240501);
    const auto anyFloat = [&]
    {
        std::uniform_int_distribution<int> kind(0, 3);
        switch (kind(random))
        {
        case 0:
            return static_cast<float>(std::uniform_int_distribution<int>(-100000, 100000)(random));
        case 1:
            return std::uniform_real_distribution<float>(-1e6f, 1e6f)(random);
        case 2:
            return std::uniform_real_distribution<float>(-1e-3f, 1e-3f)(random);
        default:
            // A factor from 1 to 2 times a power of two from -120 to 120 spreads the values evenly
            // over the magnitudes, where a plain range would hardly ever give small ones. The
            // exponents stay inside the float's normal range, so no infinity comes out.
            return std::ldexp(std::uniform_real_distribution<float>(1.0f, 2.0f)(random),
                              std::uniform_int_distribution<int>(-120, 120)(random));
        }
    };
    const auto anyInt = [&] { return std::uniform_int_distribution<int>(INT32_MIN, INT32_MAX)(random); };
    const auto anyText = [&]
    {
        // Pieces that need escaping, multi-byte characters and words that look like JSON. They are
        // joined whole, so the text is valid UTF-8; with no pieces drawn it is empty, which must
        // stay distinct from null.
        static const std::vector<std::string> pieces = {"a",    "Z", " ",  "\"", "\\", "/",    "\n",
                                                        "\x01", "é", "漢", "🚀",  "~",  "null", "{}"};
        std::string text;
        for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n)
        {
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        return text;
    };
    const auto anyDate = [&]
    {
        // Drawn in whole ticks, the finest step the text keeps, because anything finer would be
        // cut and break the equality. The range runs from about 1906 to 2160, so dates before 1970
        // are covered.
        const auto ticks = std::uniform_int_distribution<std::int64_t>(-20'000'000'000'000'000,
                                                                       60'000'000'000'000'000)(random);
        return DateTime(
            duration_cast<DateTime::duration>(duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks)));
    };
    const auto count = [&] { return std::uniform_int_distribution<int>(0, 4)(random); };

    for (int trial = 0; trial < 300; ++trial)
    {
        PlayerSaveData record;
        record.Gems = anyFloat();
        record.Coins = anyFloat();
        for (int n = count(); n > 0; --n)
        {
            record.CollectedAchievements.push_back(anyText());
        }
        record.DaysOfConsecutivePlay = anyInt();
        record.LastPlayDate = anyDate();
        record.EnemiesDefeated = anyInt();
        record.DistanceTravelled = anyInt();
        record.MarksmanHitMissions = anyInt();
        record.LevelsWellSurvived = anyInt();
        for (int n = count(); n > 0; --n)
        {
            // The constructor reduces the random index, and reading reduces it once more, so the
            // record only survives if a reduced index is left as it is.
            record.OwnedShips.emplace_back(
                anyText(), Varnel::Data::ShipStatUpgrade(anyFloat(), anyFloat(), anyFloat(), anyFloat()),
                anyInt());
        }
        // Every third trial leaves the id unset, to carry null as well as text.
        if (trial % 3 != 0)
        {
            record.SelectedShipID = anyText();
        }
        for (int n = count(); n > 0; --n)
        {
            LevelSceneSaveData scene(anyText());
            // Set without regard to the lists, so a reader that worked it out from them instead of
            // taking it from the text would fail.
            scene.highestLevelIndex = anyInt();
            for (int k = count(); k > 0; --k)
            {
                scene.m_stars.push_back(anyInt());
                scene.m_score.push_back(anyInt());
            }
            record.PlayedScenes.push_back(scene);
        }
        record.BoosterPurchaseTime = anyDate();
        record.BoosterPurchaseMultiplier = anyInt();
        for (int n = count(); n > 0; --n)
        {
            record.Inventory.emplace_back(anyText());
            record.Inventory.back().quantity = anyInt();
        }

        const std::string text = SaveJson::Write(record);
        // An empty optional never equals a record, so this also proves that the one-pass reader
        // took the text.
        ASSERT_EQ(SaveJsonFastReader::Read<PlayerSaveData>(text), record) << "read in one pass: " << text;
        PlayerSaveData back;
        ASSERT_EQ(SaveJson::Read(text, back), SaveJson::ReadResult::Record) << text;
        ASSERT_EQ(back, record) << text;
        // Loading and saving without a change must give the same text again.
        ASSERT_EQ(SaveJson::Write(back), text);
    }
}

} // namespace
} // namespace VarnelTest
