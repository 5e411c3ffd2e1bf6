/*
 * Checks that two ways of reading a save text agree: the one-pass reader, which either takes a
 * text whole or declines it, and the slower reading through a parsed document. Each text in the
 * tables goes to the one-pass reader directly, then to SaveJson::Read, which picks between the
 * two, and then to ReadDocument, and the outcomes are compared. The tables mix valid texts, valid
 * ones the one-pass reader must decline, and broken JSON. The fixture fixes the clock and the time
 * zone, because fresh records take their dates from the clock.
 */
#include <gtest/gtest.h>

#include "FakeSaveServices.h"
#include "engine/core/WallClock.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveJsonFastReader.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;
using namespace std::chrono;
using Result = SaveJson::ReadResult;

class SaveJsonFastReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two records of a comparison take their fresh dates from this clock, one just after
        // the other. With a moving clock their texts could differ although the readers agree.
        Engine::WallClock::SetSource([] { return DateTime(sys_days(2024y / May / 1) + 7h); });
    }
    // The source is set through a static call and would outlive the fixture, so it is put back for
    // the tests that follow.
    void TearDown() override { Engine::WallClock::UseSystemClock(); }

    // Read, which takes the one-pass reader when it can, gives the same result, the same
    // record and the same problems as reading through the document.
    template <typename Record> void ExpectSameAsDocument(const std::string& text, Result expected)
    {
        // Both start fresh, so reads that fail or find nothing and leave their record alone still
        // compare equal below.
        Record fast, slow;
        std::vector<JsonProblem> fastProblems, slowProblems;
        const Result result = SaveJson::Read(text, fast, &fastProblems);
        EXPECT_EQ(result, expected) << text;
        EXPECT_EQ(SaveJson::ReadDocument(text, slow, &slowProblems), result) << text;
        // Comparing written texts asks nothing of Record except that it can be written, and a
        // mismatch prints as readable JSON.
        EXPECT_EQ(SaveJson::Write(fast), SaveJson::Write(slow)) << text;
        // The loop indexes both lists with one i, so a difference in size must stop here. The
        // assertion leaves only this helper; the caller goes on to its next case.
        ASSERT_EQ(fastProblems.size(), slowProblems.size()) << text;
        for (std::size_t i = 0; i < fastProblems.size(); ++i)
        {
            EXPECT_EQ(fastProblems[i].path, slowProblems[i].path) << text;
            EXPECT_EQ(fastProblems[i].value, slowProblems[i].value) << text;
            EXPECT_EQ(fastProblems[i].message, slowProblems[i].message) << text;
            EXPECT_EQ(fastProblems[i].position, slowProblems[i].position) << text;
        }
    }

    // In the POSIX form the sign counts westwards, so -2 means two hours ahead of UTC.
    ScopedTimeZone m_Zone{"XST-2"};
};

struct Case
{
    std::string text;
    // What SaveJson::Read must return, whichever reader did the work.
    Result result;
    bool onePass; // whether the one-pass reader takes it, or leaves it to the document
};

std::string Nested(int depth)
{
    // Nested(2) gives {"Extra":[[]],"Gems":2}. The known member comes last, so it is reached only
    // if the reader finds its way out of the skipped brackets.
    return R"({"Extra":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"Gems":2})";
}

TEST_F(SaveJsonFastReaderTest, ARecordTheGameWroteIsReadInOnePass)
{
    PlayerSaveData record;
    // The values are hard to carry through text: a float with no exact decimal form, characters
    // that need escapes, multi-byte text, a negative zero and very small and very large floats.
    record.Gems = 0.1f;
    record.CollectedAchievements = {"a\"b\\c/\n\x01", "é漢🚀"};
    record.OwnedShips.emplace_back("viper",
                                   Varnel::Data::ShipStatUpgrade(1.5f, -0.0f, 1e-7f, 3e38f), 11);
    record.SelectedShipID = "viper";
    LevelSceneSaveData scene("Scenes/World 1/Scene 2");
    scene.AddData(0, 3, 500);
    scene.AddData(1, 2, -7);
    record.PlayedScenes.push_back(scene);
    record.Inventory.emplace_back("booster");
    record.Inventory.back().quantity = 4;

    const std::string text = SaveJson::Write(record);
    // Calls the one-pass reader itself, since through SaveJson::Read a refusal would be hidden by
    // the fallback to the document.
    const std::optional<PlayerSaveData> read = SaveJsonFastReader::Read<PlayerSaveData>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, record);
    EXPECT_EQ(SaveJson::Write(*read), text);
    // 0.0 and -0.0 compare equal, so the equality above cannot show that the sign was kept.
    EXPECT_TRUE(std::signbit(read->OwnedShips[0].upgrades.Health));
}

TEST_F(SaveJsonFastReaderTest, TrickyRecordsReadAsThroughTheDocument)
{
    // A false onePass does not mean a bad text: {"Gems":1,"Gems":2} is declined, yet the document
    // reads it as 2. Texts that end in Failed or Empty are all declined, so the document path
    // decides the result and names the problem. Integers may be spelled as floats if they are
    // whole: 3.0 and 2e3 pass, 2.5 does not. The text with \0 is built with its length, 11,
    // because a plain literal would end at the zero byte and test a missing brace instead.
    const Case cases[] = {
        // Clean, with unknown members at every level and null where a null is allowed.
        {"{}", Result::Record, true},
        {" \r\n{ \"Gems\" : 1.5 ,\t\"OwnedShips\" : [ { \"id\" : \"a\" , \"x\" : [ ] } ] } \n",
         Result::Record, true},
        {R"({"Extra":{"a":[1,{"b":null,"c":[true,false,-0.5e-3]}],"d":"\u00e9\"","e":{}},"Gems":2})",
         Result::Record, true},
        {R"({"OwnedShips":[{"upgrades":null,"shipMaterialIndex":-9}],"SelectedShipID":null,)"
         R"("CollectedAchievements":null,"PlayedScenes":[{"m_stars":null,"m_score":[]}],"Inventory":null})",
         Result::Record, true},
        {R"({"G\u0065ms":4,"Gems ":5})", Result::Record, true}, // escaped keys name the member they spell
        {R"({"SelectedShipID":"\"\\\/\b\f\n\r\t\u0000\u001F\u00e9\u20AC"})", Result::Record, true},
        {R"({"LastPlayDate":"2024-01-01T01:00:00Z","BoosterPurchaseTime":"2023-12-31T18:00:00.5-05:00"})",
         Result::Record, true},
        // Numbers: typed as nlohmann types them.
        {R"({"Gems":-0,"Coins":-0.0})", Result::Record, true}, // an integer zero has no sign
        {R"({"Gems":3.4028234e38,"Coins":1E-45,"DaysOfConsecutivePlay":3.0,"EnemiesDefeated":2e3})",
         Result::Record, true},
        {R"({"DaysOfConsecutivePlay":-2147483648,"EnemiesDefeated":2147483647})", Result::Record, true},
        {R"({"Gems":123456789012345678901234})", Result::Record, true}, // too long for an integer: a double
        {R"({"Gems":1e-400})", Result::Record, true},                   // underflows to zero
        {R"({"Gems":3.5e38})", Result::Failed, false},
        {R"({"Gems":1e400})", Result::Failed, false},
        {R"({"DaysOfConsecutivePlay":2147483648})", Result::Failed, false},
        {R"({"DaysOfConsecutivePlay":12345678901234567890})", Result::Failed, false},
        {R"({"DaysOfConsecutivePlay":-9223372036854775809})", Result::Failed, false},
        {R"({"DaysOfConsecutivePlay":2.5})", Result::Failed, false},
        // A member given twice: the document keeps the last.
        {R"({"Gems":1,"Gems":2})", Result::Record, false},
        {R"({"Gems":"x","Gems":2})", Result::Record, false},
        {R"({"Gems":2,"Gems":"x"})", Result::Failed, false},
        {R"({"OwnedShips":[{"id":"a","upgrades":{"Energy":1},"upgrades":{"Health":2}}]})", Result::Record,
         false},
        {R"({"Extra":1,"Extra":[}],"Gems":1})", Result::Failed, false},
        // Wrong kinds, deep inside too.
        {R"({"OwnedShips":[{"id":"a","upgrades":{"Energy":"x"}}]})", Result::Failed, false},
        {R"({"OwnedShips":[{"upgrades":[]}]})", Result::Failed, false},
        {R"({"OwnedShips":[null]})", Result::Failed, false},
        {R"({"PlayedScenes":[{"m_stars":[1,null]}]})", Result::Failed, false},
        {R"({"PlayedScenes":[{"sceneId":null}]})", Result::Failed, false},
        {R"({"CollectedAchievements":{}})", Result::Failed, false},
        {R"({"Gems":null})", Result::Failed, false},
        {R"({"Gems":true})", Result::Failed, false},
        {R"({"LastPlayDate":"yesterday"})", Result::Failed, false},
        {R"({"LastPlayDate":17})", Result::Failed, false},
        // Not a record at the top.
        {"null", Result::Empty, false},
        {" null ", Result::Empty, false},
        {"[1]", Result::Failed, false},
        {R"("text")", Result::Failed, false},
        {"5", Result::Failed, false},
        // A byte order mark, a surrogate pair and deep nesting, all as the parser reads them.
        {"\xEF\xBB\xBF{}", Result::Record, true},
        {R"({"SelectedShipID":"\ud83d\ude80"})", Result::Record, true},
        {Nested(40), Result::Record, true},
        {Nested(30), Result::Record, true},
        // Not JSON.
        {R"({"SelectedShipID":"\ud83d"})", Result::Failed, false},
        {R"({"SelectedShipID":"\x"})", Result::Failed, false},
        {R"({"SelectedShipID":"\u00e"})", Result::Failed, false},
        {"{\"SelectedShipID\":\"a\tb\"}", Result::Failed, false},
        {"{\"SelectedShipID\":\"\xC3\x28\"}", Result::Failed, false},
        {"{\"SelectedShipID\":\"\xED\xA0\x80\"}", Result::Failed, false},
        {std::string("{\"Gems\":1\0}", 11), Result::Failed, false},
        {"{} x", Result::Failed, false},
        {"{},", Result::Failed, false},
        {R"({"Gems":1,})", Result::Failed, false},
        {R"({"Gems":01})", Result::Failed, false},
        {R"({"Gems":1.})", Result::Failed, false},
        {R"({"Gems":.5})", Result::Failed, false},
        {R"({"Gems":+1})", Result::Failed, false},
        {R"({"Gems":1e})", Result::Failed, false},
        {R"({"Gems":-})", Result::Failed, false},
        {R"({"Gems":1x})", Result::Failed, false},
        {R"({"Extra":nul})", Result::Failed, false},
        {R"({"Extra":[1,2}})", Result::Failed, false},
        {R"({"Extra":{"a"}})", Result::Failed, false},
        {R"({"Extra":{1:2}})", Result::Failed, false},
        {R"({"Gems" 1})", Result::Failed, false},
        {R"({"Gems":1 "Coins":2})", Result::Failed, false},
        {R"({"Gems":1)", Result::Failed, false},
        {R"({"Gems)", Result::Failed, false},
    };
    for (const Case& c : cases)
    {
        // Needed beside the comparison below: a reader that declined everything would still pass
        // that one, only slowly.
        EXPECT_EQ(SaveJsonFastReader::Read<PlayerSaveData>(c.text).has_value(), c.onePass) << c.text;
        ExpectSameAsDocument<PlayerSaveData>(c.text, c.result);
    }
}

TEST_F(SaveJsonFastReaderTest, TrickyLooseSettingsReadAsThroughTheDocument)
{
    // MiscData maps names to strings. Null may stand for the whole map but not for a value in it,
    // an empty name is allowed, and a value that itself looks like JSON stays a string. A name
    // repeated inside the map is left to the document just like a repeated member.
    const Case cases[] = {
        {R"({"MiscData":{"a":"1","b":"{\"x\":[2]}","":""},"Other":[1]})", Result::Record, true},
        {R"({"MiscData":null})", Result::Record, true},
        {R"({"Other":1})", Result::Record, true},
        {R"({"MiscData":{"a":"1","a":"2"}})", Result::Record, false},
        {R"({"MiscData":{"a":"1"},"MiscData":{"b":"2"}})", Result::Record, false},
        {R"({"MiscData":{"a":1}})", Result::Failed, false},
        {R"({"MiscData":{"a":null}})", Result::Failed, false},
        {R"({"MiscData":["a"]})", Result::Failed, false},
        {R"([])", Result::Failed, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SaveJsonFastReader::Read<MiscelleneousData>(c.text).has_value(), c.onePass) << c.text;
        ExpectSameAsDocument<MiscelleneousData>(c.text, c.result);
    }
}

} // namespace
} // namespace VarnelTest
