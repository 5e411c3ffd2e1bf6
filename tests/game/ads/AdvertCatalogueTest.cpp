/*
 * Loads advert catalogues from JSON and checks both the accepted result and the refusals. The item
 * catalogue is read first, because a booster reward names an item that the advert loader looks up
 * in m_Items. One test walks through the shipped file; the other feeds in a table of small broken
 * files and expects a log message and an untouched library from each.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/AdvertCatalogue.h"
#include "content/ItemCatalogue.h"
#include "engine/core/Log.h"
#include "game/ads/AdRewardLibrary.h"
#include "game/ads/BoosterRewardedVideoAdRewardable.h"
#include "game/ads/CurrencyRewardedVideoAdRewardable.h"
#include "game/ads/ReviveRewardedVideoAdRewardable.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Varnel::Content::AdvertCatalogue;

class AdvertCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        std::string error;
        // A fatal failure in SetUp skips the test body, so no test runs against a half-filled item
        // library.
        ASSERT_TRUE(
            Varnel::Content::ItemCatalogue::Load(VARNEL_TEST_CONTENT_DIR "/items.json", m_Items, error))
            << error;
    }
    Varnel::InventoryLibrary m_Items;
};

TEST_F(AdvertCatalogueTest, TheShippedFileOffersCoinsARepairKitAndTheRevive)
{
    Varnel::Ads::AdRewardLibrary library;
    ASSERT_TRUE(AdvertCatalogue::Load(VARNEL_TEST_CONTENT_DIR "/adverts.json", m_Items, library));
    EXPECT_FALSE(library.applicationId.empty());
    EXPECT_NE(library.rewardedAdUnitId, library.interstitialAdUnitId);
    // The cast gives null both for an id that is not found and for a reward of another kind, so
    // the one null check below covers both.
    const auto* coins =
        dynamic_cast<Varnel::Ads::CurrencyRewardedVideoAdRewardable*>(library.Find("ad_coins"));
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(coins->pack, nullptr);
    // The desired unit is what the player receives; Unit() is the price.
    EXPECT_EQ(coins->pack->DesiredCurrencyUnit()->type, Varnel::PurchaseUnit::Type::Coins);
    ASSERT_NE(coins->pack->Unit(), nullptr);
    EXPECT_EQ(coins->pack->Unit()->type, Varnel::PurchaseUnit::Type::Ad) << "paid by watching";
    const auto* repair =
        dynamic_cast<Varnel::Ads::BoosterRewardedVideoAdRewardable*>(library.Find("ad_repair"));
    ASSERT_NE(repair, nullptr);
    // Compares addresses: the reward must point at the booster inside m_Items, not at a copy of
    // it.
    EXPECT_EQ(repair->booster, m_Items.FindBooster("repair"));
    EXPECT_NE(dynamic_cast<Varnel::Ads::ReviveRewardedVideoAdRewardable*>(library.Find("ad_revive")),
              nullptr);
}

TEST_F(AdvertCatalogueTest, ABadFileNamesItselfAndTheFieldAndChangesNothing)
{
    // Ends in a comma, so each case can append its own fields straight after it.
    const std::string ids = R"("applicationId": "a", "interstitialAdUnitId": "i", "rewardedAdUnitId": "r", )";
    struct Case
    {
        std::string text;
        std::string field;
    };
    // Each text has a single mistake, so only one field can be to blame. A repeated id is blamed
    // on the later entry, hence rewards[1].id, while a zero duration is blamed on the timing block
    // as a whole.
    const Case cases[] = {
        {R"({"interstitialAdUnitId": "i", "rewardedAdUnitId": "r", "rewards": []})", "applicationId"},
        {"{" + ids + R"("rewards": 3})", "rewards"},
        {"{" + ids + R"("rewards": [{"id": "x", "kind": "booster", "booster": "jetpack"}]})",
         "rewards[0].booster"},
        {"{" + ids + R"("rewards": [{"id": "x", "kind": "currency", "currency": "Money", "amount": 5}]})",
         "rewards[0].currency"},
        {"{" + ids + R"("rewards": [{"id": "x", "kind": "currency", "currency": "Coins", "amount": 0}]})",
         "rewards[0].amount"},
        {"{" + ids + R"("rewards": [{"id": "x", "kind": "lottery"}]})", "rewards[0].kind"},
        {"{" + ids + R"("rewards": [{"kind": "revive"}]})", "rewards[0].id"},
        {"{" + ids + R"("rewards": [{"id": "x", "kind": "revive"}, {"id": "x", "kind": "revive"}]})",
         "rewards[1].id"},
        {"{" + ids + R"("timing": {"rewardedSeconds": 0}, "rewards": []})", "timing"},
    };
    for (const Case& c : cases)
    {
        ScratchContentFile file(c.text);
        Varnel::Ads::AdRewardLibrary library;
        // A marker that a failed load must leave alone. Together with the empty rewards list it
        // catches a loader that fills the library as it reads: in the repeated-id case the first
        // reward is valid, yet it must not stay behind.
        library.applicationId = "kept";
        Engine::LogCapture log;
        EXPECT_FALSE(AdvertCatalogue::Load(file.Path(), m_Items, library)) << c.text;
        EXPECT_TRUE(log.Contains(file.Names(c.field))) << c.text << "\n"
                                                       << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_EQ(library.applicationId, "kept") << c.text;
        EXPECT_TRUE(library.rewards.empty()) << c.text;
    }
}

} // namespace
} // namespace VarnelTest
