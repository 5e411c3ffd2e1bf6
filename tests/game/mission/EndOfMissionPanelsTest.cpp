/*
 * Exercises the two panels a player meets after losing: the timed revive offer and the ship
 * suggestion on the end-of-level panel. For the offer, Lose pauses the game and opens it; paying,
 * a rewarded advert, giving up or the countdown then closes it, and the tests read the outcome
 * from the panels, the meter, the pause flag and the coins. Adverts are replaced by static hooks
 * that answer at once. The suggestion is worked out when its panel is shown, so those tests set
 * suggestShip first and activate the panel afterwards.
 */
#include <gtest/gtest.h>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/LoseGamePanel.h"
#include "game/mission/PlayerDeathRecoverPanel.h"
#include "platform/analytics/Analytics.h"
#include "support/EngineFixture.h"
#include "support/SaveReadFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::PlayerDeathRecoverPanel;

// A mission with its run controller, a money manager over a fresh record (1,000 coins)
// and the revive offer wired to its two panels.
class RevivePanelTest : public EngineFixture
{
protected:
    ReadSave m_Save; // first, so the save is there for the others
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The recorder is shared by the whole process. Events left by an earlier test would break
        // the check for exactly one ad offer.
        Platform::Analytics::Instance().ClearRecorded();
        m_Save.Read();
        m_Coins.type = Varnel::PurchaseUnit::Type::Coins;
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        services->AddComponent<Varnel::MoneyManager>();
        m_Gameplay = &Engine::GameObject::Create("Gameplay")->AddComponent<Varnel::GameplayManager>();
        m_Revive = Engine::GameObject::Create("Revive Panel");
        m_Revive->SetActive(false);
        m_EndLevel = Engine::GameObject::Create("End Level Panel");
        m_EndLevel->SetActive(false);
        Engine::GameObject* holder = Engine::GameObject::Create("Death Panels");
        m_Meter = &holder->AddComponent<Engine::Image>();
        Engine::GameObject* costLabel = Engine::GameObject::Create("Cost", holder);
        m_Cost = &costLabel->AddComponent<Engine::Text>();
        m_Panel = &holder->AddConfigured<PlayerDeathRecoverPanel>(
            [this](PlayerDeathRecoverPanel& p)
            {
                p.revivePanel = m_Revive;
                p.endLevelPanel = m_EndLevel;
                p.reviveMeter = m_Meter;
                p.reviveCost = m_Cost;
                p.unit = &m_Coins;
            });
        Frame();
    }
    void TearDown() override
    {
        // The hooks are static members, so an advert faked by one test would still answer in the
        // next. The pause flag is static as well.
        PlayerDeathRecoverPanel::RewardedAdLoaded = nullptr;
        PlayerDeathRecoverPanel::ShowRewardedAd = nullptr;
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }
    // The mission is lost: the run controller pauses the game and the offer opens.
    void Lose()
    {
        m_Gameplay->Lose();
        Frame();
    }

    Varnel::PurchaseUnit m_Coins;
    Varnel::GameplayManager* m_Gameplay = nullptr;
    PlayerDeathRecoverPanel* m_Panel = nullptr;
    Engine::GameObject* m_Revive = nullptr;
    Engine::GameObject* m_EndLevel = nullptr;
    Engine::Image* m_Meter = nullptr;
    Engine::Text* m_Cost = nullptr;
};

TEST_F(RevivePanelTest, TheOfferNamesThePriceReportsTheAdOfferAndCountsDownInRealTimeWhilePaused)
{
    Lose();
    ASSERT_TRUE(Varnel::GameManager::GamePaused());
    EXPECT_TRUE(m_Revive->ActiveSelf());
    EXPECT_EQ(m_Cost->GetText(), "FIX SHIP\n(3 COINS)");
    const auto& events = Platform::Analytics::Instance().Recorded();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "ad_offer");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("incentive")), "Revive");

    // Sixty frames make a second, so 240 of them use up 4/5 of the countdown and leave the meter
    // at 0.2. One frame is worth 1/300 of the meter, so the tolerance of 0.01 allows three frames
    // either way. The 62 frames after that pass the five-second mark.
    Frames(60 * 4); // 4 of the 5 real seconds; game time stands still
    EXPECT_NEAR(m_Meter->fillAmount, 0.2f, 0.01f);
    EXPECT_TRUE(m_Panel->running);
    Frames(60 + 2);
    EXPECT_FALSE(m_Panel->running);
    EXPECT_FALSE(m_Revive->ActiveSelf());
    EXPECT_TRUE(m_EndLevel->ActiveSelf()) << "the countdown ran out: the player gave up";
}

TEST_F(RevivePanelTest, PayingTakesTheCoinsAndRevivesButWithoutEnoughTheCountdownGoesOn)
{
    // Far above the 1,000 coins in the record, and set before the loss because the label is
    // written when the offer opens.
    m_Panel->baseCost = 1000000.0f;
    Lose();
    EXPECT_EQ(m_Cost->GetText(), "FIX SHIP\n(1,000,000 COINS)");
    Frames(30);
    // Taken before the refused payment, so that the lower reading afterwards proves the countdown
    // kept running through it.
    const float before = m_Meter->fillAmount;
    m_Panel->ReviveWithCurrency();
    Frames(30);
    EXPECT_TRUE(m_Revive->ActiveSelf());
    EXPECT_TRUE(m_Panel->running);
    EXPECT_LT(m_Meter->fillAmount, before);
    EXPECT_TRUE(Varnel::GameManager::GamePaused());

    // The price is read at the moment of paying, so lowering it while the offer is open is enough.
    // The final 997 is 1,000 - 3, which also shows that the refused attempt took nothing.
    m_Panel->baseCost = 3.0f;
    m_Panel->ReviveWithCurrency();
    EXPECT_FALSE(m_Revive->ActiveSelf());
    EXPECT_FALSE(m_Panel->running);
    EXPECT_FALSE(Varnel::GameManager::GamePaused());
    EXPECT_FLOAT_EQ(Varnel::MoneyManager::Instance()->Coins(), 997.0f);
}

TEST_F(RevivePanelTest, AnAdvertThatFailsLeavesTheOfferOnScreenWithoutACountdown)
{
    PlayerDeathRecoverPanel::RewardedAdLoaded = [] { return true; };
    // Fails inside the ReviveWithAds call itself, so the offer is already back without its
    // countdown when that call returns.
    PlayerDeathRecoverPanel::ShowRewardedAd = [](std::function<void()>, std::function<void()> failed)
    { failed(); };
    Lose();
    Frames(30);
    m_Panel->ReviveWithAds();
    const float shown = m_Meter->fillAmount;
    // Ten seconds is twice the full countdown; the meter must not move at all in that time.
    Frames(60 * 10);
    EXPECT_TRUE(m_Revive->ActiveSelf());
    EXPECT_FALSE(m_EndLevel->ActiveSelf()) << "no countdown runs out: the player must choose";
    EXPECT_FLOAT_EQ(m_Meter->fillAmount, shown);

    m_Panel->GiveUp();
    EXPECT_TRUE(m_EndLevel->ActiveSelf());
    EXPECT_FALSE(m_Panel->running);
}

TEST_F(RevivePanelTest, ARewardedAdvertRevivesAndALaterLossOpensAFreshCountdown)
{
    PlayerDeathRecoverPanel::RewardedAdLoaded = [] { return true; };
    PlayerDeathRecoverPanel::ShowRewardedAd = [](std::function<void()> rewarded, std::function<void()>)
    { rewarded(); };
    Lose();
    // Three of five seconds bring the meter down to about 0.4. A countdown that resumed after the
    // second loss would go on from there, so a reading above 0.95 can only come from a fresh one.
    Frames(60 * 3);
    m_Panel->ReviveWithAds();
    EXPECT_FALSE(m_Revive->ActiveSelf());
    EXPECT_FALSE(Varnel::GameManager::GamePaused());

    Lose();
    Frame();
    EXPECT_TRUE(m_Panel->running);
    EXPECT_GT(m_Meter->fillAmount, 0.95f);
}

// The end-of-level panel's ship suggestion, for a player whose save has been read.
class LoseGamePanelTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        m_Root = &Engine::GameObject::Create("Game Manager")->AddComponent<Varnel::GameManager>();
        m_Kit = Engine::GameObject::Create("Buy Kit");
        m_Ship = Engine::GameObject::Create("Buy Ship");
        m_Ship->SetActive(false);
        m_PanelObject = Engine::GameObject::Create("End Level Panel");
        // Kept inactive while the panel is added and configured, so each test can set suggestShip
        // before the first showing.
        m_PanelObject->SetActive(false);
        m_Message = &m_PanelObject->AddComponent<Engine::Text>();
        // A text the panel would not write itself: it tells a message left alone from one that was
        // emptied.
        m_Message->SetText("placeholder");
        m_Panel = &m_PanelObject->AddConfigured<Varnel::LoseGamePanel>(
            [this](Varnel::LoseGamePanel& p)
            {
                p.buyKitButton = m_Kit;
                p.buyShipButton = m_Ship;
                p.message = m_Message;
            });
        Frame();
    }
    Varnel::GameManager* m_Root = nullptr;
    Engine::GameObject* m_Kit = nullptr;
    Engine::GameObject* m_Ship = nullptr;
    Engine::GameObject* m_PanelObject = nullptr;
    Engine::Text* m_Message = nullptr;
    Varnel::LoseGamePanel* m_Panel = nullptr;
};

TEST_F(LoseGamePanelTest, ASuggestedShipSwapsTheKitButtonForTheShipButton)
{
    Engine::GameObject* better = Engine::GameObject::Create("Better Ship");
    m_Panel->suggestShip = [better] { return better; };
    // The results are checked with no frame in between, because activating the object runs the
    // panel's update at once.
    m_PanelObject->SetActive(true);
    EXPECT_EQ(m_Panel->ship, better);
    EXPECT_EQ(m_Message->GetText(), "BUY NEW SHIP");
    EXPECT_TRUE(m_Ship->ActiveSelf());
    EXPECT_FALSE(m_Kit->ActiveSelf());
}

TEST_F(LoseGamePanelTest, WithoutASuggestionTheMessageIsEmptyAndBeforeTheSaveNothingChanges)
{
    Varnel::Data::PlayerSaveDataController::DestroyInstance(); // a new start: the download is on its way
    // Without this check the next showing could find a save already read, and the untouched
    // placeholder would prove nothing.
    ASSERT_FALSE(m_Root->Ready());
    m_Panel->suggestShip = [] { return nullptr; };
    m_PanelObject->SetActive(true);
    EXPECT_EQ(m_Message->GetText(), "placeholder") << "the save is not ready yet";
    // The panel does not catch up by itself in this test: it is hidden, the save arrives, and
    // showing it again makes it ask for a suggestion.
    m_PanelObject->SetActive(false);
    Advance(); // the download completes
    ASSERT_TRUE(m_Root->Ready());
    m_PanelObject->SetActive(true);
    EXPECT_EQ(m_Panel->ship, nullptr);
    EXPECT_EQ(m_Message->GetText(), "");
    // With no ship to offer the buttons keep their starting state, kit shown and ship hidden.
    EXPECT_TRUE(m_Kit->ActiveSelf());
    EXPECT_FALSE(m_Ship->ActiveSelf());
}

} // namespace
} // namespace VarnelTest
