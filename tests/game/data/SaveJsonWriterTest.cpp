/*
 * Compares two ways of turning a save record into JSON text: writing it directly, and encoding it
 * into a document that is then dumped. The dump serves as the reference, so the expected text is
 * computed rather than spelled out here. Records are filled with values on which two writers could
 * easily differ, such as extreme floats, control characters and an empty string beside a null one.
 * Broken UTF-8 must fail in both with the same error text. The fixture pins clock and time zone,
 * so dates come out alike on any machine.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "FakeSaveServices.h"
#include "engine/core/WallClock.h"
#include "game/data/SaveJson.h"
#include "game/data/SaveJsonWriter.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;
using namespace std::chrono;
using Varnel::Data::ShipStatUpgrade;

// The direct writer must give exactly the text of the document's dump.
class SaveJsonWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The zone is two hours east of UTC, so this instant reads as 09:00 local time. TearDown
        // must put the system clock back, because the source outlives the test.
        Engine::WallClock::SetSource([] { return DateTime(sys_days(2024y / May / 1) + 7h); });
    }
    void TearDown() override { Engine::WallClock::UseSystemClock(); }

    ScopedTimeZone m_Zone{"XST-2"};
};

// Every byte from 0x01 to 0x7F, and UTF-8 of two, three and four bytes.
std::string EveryAsciiAndSomeUtf8()
{
    std::string text;
    for (int c = 1; c < 0x80; ++c)
    {
        text += static_cast<char>(c);
    }
    return text + "é漢🚀";
}

PlayerSaveData VariedRecord()
{
    PlayerSaveData record;
    record.Gems = 0.1f;
    record.Coins = -0.0f;
    // The explicit length 8 keeps the bytes after the nul; built from the bare literal, the string
    // would end at "nul".
    record.CollectedAchievements = {"", "plain", EveryAsciiAndSomeUtf8(), std::string("nul\0byte", 8)};
    record.DaysOfConsecutivePlay = std::numeric_limits<int>::min();
    // The fraction is 123456700 ns, seven significant digits after the second. Two hours east of
    // UTC the local time is already 1 January 2000, so a zone slip would change even the year.
    record.LastPlayDate = DateTime(sys_days(1999y / December / 31) + 22h + 1234567ns * 100);
    record.EnemiesDefeated = std::numeric_limits<int>::max();
    record.DistanceTravelled = -1;
    // Floats at the edges: the largest finite one, and 2^24, above which a float no longer holds
    // every whole number. The next ship adds the smallest denormal and a third, which has no exact
    // decimal form.
    record.OwnedShips.emplace_back("\"quoted\" \\ back/slash",
                                   ShipStatUpgrade(1e-7f, 3.4028235e38f, 16777216.0f, 10.0f), 5);
    record.OwnedShips.emplace_back("denormal", ShipStatUpgrade(1e-45f, -2.5f, 1.0f / 3, 1e10f), -3);
    record.OwnedShips.emplace_back(
        "not finite", ShipStatUpgrade(std::numeric_limits<float>::infinity(), std::nanf(""), 0, 0), 0);
    record.SelectedShipID = "";
    LevelSceneSaveData scene("Scenes/World 1/Scene \t 2");
    scene.m_stars = {0, 3, -1};
    scene.m_score = {std::numeric_limits<int>::max(), 0};
    record.PlayedScenes = {scene, LevelSceneSaveData()};
    record.BoosterPurchaseTime = DateTime(sys_days(2199y / January / 1) + 500ms);
    record.BoosterPurchaseMultiplier = 3;
    record.Inventory.emplace_back("booster\r\n");
    record.Inventory.back().quantity = 99;
    return record;
}

TEST_F(SaveJsonWriterTest, ARecordIsWrittenByteForByteAsTheDocumentDumpsIt)
{
    PlayerSaveData varied = VariedRecord();
    EXPECT_EQ(SaveJson::Write(varied), SaveJson::Encode(varied).dump());

    const PlayerSaveData fresh; // empty lists, a null ship id
    EXPECT_EQ(SaveJson::Write(fresh), SaveJson::Encode(fresh).dump());

    varied.SelectedShipID = "ship\x1f";
    EXPECT_EQ(SaveJson::Write(varied), SaveJson::Encode(varied).dump());
}

TEST_F(SaveJsonWriterTest, LooseSettingsAreWrittenAsTheDocumentDumpsThem)
{
    MiscelleneousData misc;
    EXPECT_EQ(SaveJson::Write(misc), SaveJson::Encode(misc).dump());
    misc.MiscData = {
        {"volume", "0.5"}, {"", ""}, {"\"key\"\n", R"({"a":[1,"b\\c"]})"}, {"é", EveryAsciiAndSomeUtf8()}};
    EXPECT_EQ(SaveJson::Write(misc), SaveJson::Encode(misc).dump());
}

// Texts the game took from elsewhere may be broken; writing them fails as the dump does.
TEST_F(SaveJsonWriterTest, TextThatIsNotUtf8IsRefusedAsTheDocumentRefusesIt)
{
    // Returns the error text, or "written" on success, so that both outcomes can be compared as
    // strings. An exception of another type is not caught and fails the test.
    const auto message = [](const auto& record) -> std::string
    {
        try
        {
            SaveJson::Write(record);
        }
        catch (const SaveJson::Json::type_error& error)
        {
            return error.what();
        }
        return "written";
    };
    const auto dumpMessage = [](const auto& record) -> std::string
    {
        try
        {
            SaveJson::Encode(record).dump();
        }
        catch (const SaveJson::Json::type_error& error)
        {
            return error.what();
        }
        return "written";
    };
    // In order: a lead byte with nothing after it, an overlong nul, a surrogate half (U+D800), a
    // byte UTF-8 never uses, and U+110000, one past the last code point.
    for (const std::string bad : {"\xC3", "a\xC0\x80", "\xED\xA0\x80", "ok\xFF", "\xF4\x90\x80\x80"})
    {
        PlayerSaveData record;
        record.Inventory.emplace_back(bad);
        EXPECT_EQ(message(record), dumpMessage(record)) << bad;
        // Equal messages alone would also hold if both sides accepted the text.
        EXPECT_NE(message(record), "written") << bad;
        EXPECT_THROW(SaveJsonWriter::Write(record), SaveJson::Json::type_error);

        MiscelleneousData misc;
        // Here the broken text is a key rather than a value, so keys have to be checked too.
        misc.MiscData[bad] = "v";
        EXPECT_EQ(message(misc), dumpMessage(misc)) << bad;
    }
}

} // namespace
} // namespace VarnelTest
