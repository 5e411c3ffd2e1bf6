/*
 * Tests the loader that turns a rewards JSON file into reward objects and fills three places: the
 * completeRewards of each level, the daily reward and the rank-up reward. SetUp() loads the items
 * and ships which the file names by id and builds two levels whose reward ids are to be resolved.
 * The shipped file is checked for what it pays, and small files written by the tests for how
 * faults are reported. An empty booster list is logged but accepted, while the other faults make
 * the load fail and leave its targets as they were.
 */
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/ContentLibrary.h"
#include "content/ItemCatalogue.h"
#include "content/RewardCatalogue.h"
#include "content/ShipCatalogue.h"
#include "engine/core/Log.h"
#include "game/economy/DailyReward.h"
#include "game/economy/LevelCurrencyReward.h"
#include "game/economy/PurchaseUnit.h"
#include "game/ships/RankUpReward.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "support/EngineFixture.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Varnel::Content::RewardCatalogue;

// The shipped items and ships, and one scene whose levels name rewards.
class RewardCatalogueTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        std::string error;
        ASSERT_TRUE(
            Varnel::Content::ItemCatalogue::Load(VARNEL_TEST_CONTENT_DIR "/items.json", m_Items, error))
            << error;
        // The units get their types before their addresses go to the ship loader, so it cannot see
        // them unset.
        m_Coins.type = Varnel::PurchaseUnit::Type::Coins;
        m_Gems.type = Varnel::PurchaseUnit::Type::Gems;
        m_Ships = Varnel::Content::ShipCatalogue::Load(m_Content, VARNEL_TEST_CONTENT_DIR "/ships.json",
                                                       &m_Coins, &m_Gems)
                      .library;
        // A fatal failure in SetUp() keeps GoogleTest from running the test body, so the tests may
        // dereference m_Ships without checking it again.
        ASSERT_NE(m_Ships, nullptr);
        m_Scene.levels.resize(2);
        m_Scene.levels[0].completeRewardIds = {"score-coins"};
        // One id is shared with the first level and one is in no catalogue, so of these three
        // names two rewards should result.
        m_Scene.levels[1].completeRewardIds = {"score-coins", "boss-gems", "no-such-reward"};
        m_Levels.scenes = {&m_Scene};
    }

    // The levels are reached through m_Levels, which points at m_Scene, so a successful load
    // changes m_Scene as well as m_Daily and m_Built.
    bool Load(const std::filesystem::path& file)
    {
        return RewardCatalogue::Load(m_Content, file, m_Items, m_Ships, &m_Levels, m_Daily, m_Built);
    }

    // The loaders work with this library and hand out plain pointers. As the first member it is
    // destroyed after the others.
    Varnel::Content::ContentLibrary m_Content;
    Varnel::InventoryLibrary m_Items;
    Varnel::PurchaseUnit m_Coins;
    Varnel::PurchaseUnit m_Gems;
    Varnel::ShipLibrary* m_Ships = nullptr;
    Varnel::LevelScene m_Scene;
    Varnel::LevelLibrary m_Levels;
    Varnel::DailyReward m_Daily;
    RewardCatalogue::Built m_Built;
};

TEST_F(RewardCatalogueTest, TheShippedRewardsPayLevelsDailyAndRankUps)
{
    ASSERT_TRUE(Load(VARNEL_TEST_CONTENT_DIR "/rewards.json"));
    ASSERT_EQ(m_Scene.levels[0].completeRewards.size(), 1u);
    // The level stores its rewards by a base pointer. The cast gives null if the id was built as
    // another kind, so the kind is settled before its fields are read.
    auto* score = dynamic_cast<Varnel::LevelCurrencyReward*>(m_Scene.levels[0].completeRewards[0]);
    ASSERT_NE(score, nullptr);
    EXPECT_FLOAT_EQ(score->scorefactor, 1000.0f);
    EXPECT_EQ(score->unit->type, Varnel::PurchaseUnit::Type::Coins);
    EXPECT_EQ(m_Scene.levels[1].completeRewards.size(), 2u) << "an unknown id is left out";

    EXPECT_EQ(m_Daily.unit->type, Varnel::PurchaseUnit::Type::Coins);
    EXPECT_FLOAT_EQ(m_Daily.amountMultiplier, 250.0f);
    // Compared with the item library, not with a fixed number: a booster added to items.json must
    // be added to the daily list as well.
    EXPECT_EQ(m_Daily.boosters.size(), m_Items.boosters.size());

    ASSERT_NE(m_Built.rankUp, nullptr);
    ASSERT_FALSE(m_Built.rankUp->shipRewards.empty());
    EXPECT_FALSE(m_Built.rankUp->HasShip(*m_Ships->DefaultShip())) << "the ship every player has";
}

TEST_F(RewardCatalogueTest, EveryRewardTheLevelCatalogueNamesExists)
{
    // Both files are read as plain JSON because the loader leaves out unknown ids and still
    // succeeds, so a misspelt id in a shipped level would simply pay nothing.
    std::ifstream rewardsFile(VARNEL_TEST_CONTENT_DIR "/rewards.json");
    std::ifstream levelsFile(VARNEL_TEST_CONTENT_DIR "/levels.json");
    // parse() throws on a missing or malformed file and at() on a missing key, so broken content
    // fails the test instead of leaving nothing to compare.
    const auto rewards = nlohmann::json::parse(rewardsFile);
    const auto levels = nlohmann::json::parse(levelsFile);
    std::set<std::string> ids;
    for (const auto& reward : rewards.at("currencyRewards"))
    {
        ids.insert(reward.at("id").get<std::string>());
    }
    int paying = 0;
    for (const auto& scene : levels.at("scenes"))
    {
        for (const auto& level : scene.at("levels"))
        {
            for (const auto& id : level.at("completeRewards"))
            {
                EXPECT_TRUE(ids.count(id.get<std::string>())) << id;
            }
            // Counts levels that pay, not rewards: a level with three ids adds 1. If each list
            // were empty, the id check above would never run, and the final comparison catches
            // that.
            paying += level.at("completeRewards").empty() ? 0 : 1;
        }
    }
    EXPECT_GT(paying, 0) << "levels pay something when won";
}

TEST_F(RewardCatalogueTest, ADailyRewardWithoutBoostersIsReportedByFileAndFieldAndKept)
{
    // The booster list is present but empty. Leaving the field out altogether is refused, as a
    // case of the next test shows.
    const ScratchContentFile file(R"({"currencyRewards": [],
        "daily": {"unit": "Coins", "amountMultiplier": 300, "boosters": []},
        "rankUp": {"shipRewards": []}})");
    Engine::LogCapture log;
    ASSERT_TRUE(Load(file.Path()));
    EXPECT_TRUE(log.Contains(file.Names("daily.boosters"))) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_FLOAT_EQ(m_Daily.amountMultiplier, 300.0f);
    EXPECT_TRUE(m_Daily.boosters.empty());
}

TEST_F(RewardCatalogueTest, BadContentNamesTheFileAndTheFieldAndChangesNothing)
{
    // Valid parts shared by the cases, so that each text holds one fault and the reported field
    // can come only from that.
    const std::string daily = R"("daily": {"unit": "Coins", "boosters": ["repair"]})";
    const std::string rankUp = R"("rankUp": {"shipRewards": ["sparrow"]})";
    // Positions in a field path count from zero, so "rocket" after the valid "repair" is
    // daily.boosters[1]. Of two equal ids the later is blamed, which gives currencyRewards[1].id.
    // A factor of 0 is refused like a wrong word, and a Fixed reward must state its amount.
    const struct
    {
        std::string text;
        const char* field;
    } cases[] = {
        {R"({"currencyRewards": [{"id": "a", "kind": "Score", "unit": "Money"}], )" + daily + ", " + rankUp +
             "}",
         "currencyRewards[0].unit"},
        {R"({"currencyRewards": [{"id": "a", "kind": "Lottery", "unit": "Coins"}], )" + daily + ", " +
             rankUp + "}",
         "currencyRewards[0].kind"},
        {R"({"currencyRewards": [{"id": "a", "kind": "Score", "unit": "Coins", "scorefactor": 0}], )" +
             daily + ", " + rankUp + "}",
         "currencyRewards[0].scorefactor"},
        {R"({"currencyRewards": [{"id": "a", "kind": "Fixed", "unit": "Gems"}], )" + daily + ", " + rankUp +
             "}",
         "currencyRewards[0].amount"},
        {R"({"currencyRewards": [{"id": "a", "kind": "Fixed", "unit": "Gems", "amount": 1},
                                 {"id": "a", "kind": "Fixed", "unit": "Gems", "amount": 2}], )" +
             daily + ", " + rankUp + "}",
         "currencyRewards[1].id"},
        {R"({"currencyRewards": [], "daily": {"unit": "Coins", "boosters": ["repair", "rocket"]}, )" +
             rankUp + "}",
         "daily.boosters[1]"},
        {R"({"currencyRewards": [], "daily": {"unit": "Coins"}, )" + rankUp + "}", "daily.boosters"},
        {R"({"currencyRewards": [], )" + daily + R"(, "rankUp": {"shipRewards": ["sparrow", "zeppelin"]}})",
         "rankUp.shipRewards[1]"},
        {R"({"currencyRewards": [], )" + daily + "}", "rankUp"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        const ScratchContentFile file(c.text);
        // A new file and a new capture for each pass, so a message from an earlier case cannot
        // satisfy this one.
        Engine::LogCapture log;
        EXPECT_FALSE(Load(file.Path()));
        EXPECT_TRUE(log.Contains(file.Names(c.field))) << (log.Lines().empty() ? "" : log.Lines()[0]);
        // The targets are not reset between cases, so these checks also cover the earlier
        // refusals. In the last case the daily part is valid and just rankUp is absent, yet
        // m_Daily must stay unset: everything has to be checked before anything is stored.
        EXPECT_TRUE(m_Daily.boosters.empty()) << "the daily reward is left as it was";
        EXPECT_EQ(m_Daily.unit, nullptr);
        EXPECT_TRUE(m_Scene.levels[0].completeRewards.empty());
    }
}

} // namespace
} // namespace VarnelTest
