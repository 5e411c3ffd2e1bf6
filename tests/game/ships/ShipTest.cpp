/*
 * Ships are bought, selected, upgraded, recoloured and browsed here against a real player record.
 * Money and ownership live in singletons behind the save controller, and price multipliers are
 * static, so set-up starts from known values and tear-down clears them again. Purchases and
 * upgrades write to the record, and Initialize reads a ship's state back from it. The second
 * fixture adds notification cards and a sink, so that the announcements caused by those same calls
 * can be compared as text.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/INotificationSink.h"
#include "game/core/NotificationCenter.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/data/PlayerShipDataController.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/ships/ShipNotification.h"
#include "game/ships/ShipNotificationUI.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "game/ships/ShipManager.h"
#include "support/EngineFixture.h"
#include "support/SaveReadFixture.h"
#include "support/TestNotifier.h"

namespace VarnelTest
{
namespace
{

using Varnel::Ship;
using Varnel::ShipStatSystem::ShipStatElement;
using Varnel::ShipStatSystem::StatModType;

// A money manager over a fresh record (1,000 coins, 10 gems) and a catalogue of three ships:
// the default one, one for coins and one for gems.
class ShipTest : public EngineFixture
{
protected:
    ReadSave m_Save; // first, so the save is there for the others
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The multipliers are static and some tests change them, so they are reset both before and
        // after each test; a leftover 1.5 would turn a price of 4,000 into 6,000.
        Varnel::RemoteSettingsManager::ResetToDefaults();
        m_Save.Read();
        m_Coins.type = Varnel::PurchaseUnit::Type::Coins;
        m_Gems.type = Varnel::PurchaseUnit::Type::Gems;
        Engine::GameObject::Create("Services")->AddComponent<Varnel::MoneyManager>();
        Make("falcon", &m_Coins, 1000.0f);
        Make("kestrel", &m_Coins, 4000.0f);
        Make("viper", &m_Gems, 60.0f);
        // The library holds plain pointers to ships owned by m_Ships. They stay valid when that
        // vector grows, since only the owning pointers move. A ship made later by a test is not
        // added to the library.
        for (auto& ship : m_Ships)
        {
            m_Library.library.push_back(ship.get());
        }
        Frame();
    }
    void TearDown() override
    {
        Varnel::RemoteSettingsManager::ResetToDefaults();
        // The record is a singleton, so without this the coins and ships of one test would still
        // be there in the next.
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        EngineFixture::TearDown();
    }

    // Stats are given as base and cap in the order energy, health, shield, damage. Each cap is
    // twice its base, and one upgrade is a tenth of the gap: health goes from 100 to 200 in steps
    // of 10.
    void Make(const char* id, Varnel::PurchaseUnit* unit, float cost)
    {
        auto ship = std::make_unique<Ship>();
        ship->id = id;
        ship->title = id;
        ship->unit = unit;
        ship->cost = cost;
        ship->stat = Varnel::ShipStatSystem::ShipStat(ShipStatElement(6, 12), ShipStatElement(100, 200),
                                                      ShipStatElement(100, 200), ShipStatElement(2.5f, 5));
        ship->colors = {{"a"}, {"b"}, {"c"}, {"d"}};
        m_Ships.push_back(std::move(ship));
    }

    // The index follows the order of creation in SetUp: 0 is the default falcon, 1 the kestrel at
    // 4,000 coins, 2 the viper at 60 gems.
    Ship& Get(int index) { return *m_Ships[static_cast<std::size_t>(index)]; }
    static Varnel::Data::PlayerCurrencySaveDataController& Money()
    {
        return Varnel::Data::PlayerCurrencySaveDataController::Instance();
    }

    Varnel::PurchaseUnit m_Coins;
    Varnel::PurchaseUnit m_Gems;
    std::vector<std::unique_ptr<Ship>> m_Ships;
    Varnel::ShipLibrary m_Library;
};

TEST_F(ShipTest, UpgradeStepsGrowWithProgressAndFollowTheRemoteMultipliers)
{
    Ship& ship = Get(1);
    Money().SetCoins(100000);
    // This grants the ship without charging for it: the balance checked below is short by the
    // upgrades alone, not by the 4,000 coins of the ship.
    ship.CompletePurchase();
    std::vector<float> prices;
    while (ship.CanUpgrade(StatModType::Health))
    {
        prices.push_back(ship.UpgradeCost(StatModType::Health));
        ASSERT_TRUE(ship.BuyUpgrade(StatModType::Health));
    }
    // The price climbs by 15 with each tenth of progress, from 165 to 300. The ten steps add up to
    // (165 + 300) x 5 = 2,325 coins.
    EXPECT_EQ(prices, (std::vector<float>{165, 180, 195, 210, 225, 240, 255, 270, 285, 300}));
    EXPECT_FLOAT_EQ(ship.stat.Health().Value(), 200.0f);
    EXPECT_FLOAT_EQ(Money().Coins(), 100000.0f - 2325.0f);
    EXPECT_FALSE(ship.BuyUpgrade(StatModType::Health)) << "at the cap nothing is sold";
    // Missiles has no stat element behind it, so there is nothing to price and the cost reads as
    // zero.
    EXPECT_EQ(ship.UpgradeCost(StatModType::Missiles), 0.0f);

    struct Case
    {
        float shipMultiplier, upgradeMultiplier, cost, firstStep;
    };
    // The shield has not been upgraded yet, so its first step has the base price of 165 even
    // though health is at its cap: the price follows the progress of the stat itself. Both
    // multipliers apply and fractions are dropped: 165 x 1.5 = 247.5 gives 247, and 165 x 0.5 x
    // 0.5 = 41.25 gives 41.
    for (const Case& c :
         {Case{1.5f, 1.0f, 6000, 247}, Case{1.0f, 2.0f, 4000, 330}, Case{0.5f, 0.5f, 2000, 41}})
    {
        Varnel::RemoteSettingsManager::shipPriceMultiplier = c.shipMultiplier;
        Varnel::RemoteSettingsManager::upgradePriceMultiplier = c.upgradeMultiplier;
        EXPECT_FLOAT_EQ(ship.Cost(), c.cost) << c.shipMultiplier;
        EXPECT_FLOAT_EQ(ship.UpgradeCost(StatModType::Shield), c.firstStep) << c.upgradeMultiplier;
    }
}

TEST_F(ShipTest, AShipPaidByAdvertIsUpgradedInCoinsAsAShipOfItsWorth)
{
    Varnel::PurchaseUnit advert;
    advert.type = Varnel::PurchaseUnit::Type::Ad;
    Make("herald", &advert, 1.0f);
    Ship& herald = *m_Ships.back();
    // The ship's own unit and its cost of 1 say nothing about coins, so upgrades take their
    // currency and their price basis from these two fields instead.
    herald.upgradeUnit = &m_Coins;
    herald.upgradeValue = 4000.0f;
    herald.Purchase();
    EXPECT_FALSE(herald.Owned()) << "no advert service: nothing can be watched";
    // Completing the purchase directly stands for an advert that was watched to its end; it makes
    // the ship owned, which BuyUpgrade requires.
    herald.CompletePurchase();
    Money().SetCoins(1000);
    EXPECT_FLOAT_EQ(herald.UpgradeCost(StatModType::Health), 165.0f) << "as the 4,000-coin ship";
    ASSERT_TRUE(herald.BuyUpgrade(StatModType::Health));
    EXPECT_FLOAT_EQ(Money().Coins(), 835.0f);
    Varnel::RemoteSettingsManager::shipPriceMultiplier = 1.5f;
    // The health step bought above does not raise the shield's price, so this is again a first
    // step: 165 x 1.5, cut to 247.
    EXPECT_FLOAT_EQ(herald.UpgradeCost(StatModType::Shield), 247.0f) << "the worth follows the ship prices";
}

TEST_F(ShipTest, BuyingWithTooLittleMoneyChangesNothing)
{
    // One coin short of the kestrel's price, and further down one gem short of the viper's, which
    // pins the boundary of the affordability test.
    Money().SetCoins(3999);
    Get(1).Purchase();
    EXPECT_FALSE(Get(1).Owned());
    EXPECT_FLOAT_EQ(Money().Coins(), 3999.0f);
    Money().SetGems(59);
    Get(2).Purchase();
    EXPECT_FALSE(Get(2).Owned());
    EXPECT_FLOAT_EQ(Money().Gems(), 59.0f);
    // The 3,999 coins would cover a first upgrade, so the refusal comes from ownership and not
    // from the balance.
    EXPECT_FALSE(Get(1).BuyUpgrade(StatModType::Damage)) << "an unowned ship is not upgraded";
    EXPECT_FLOAT_EQ(Money().Coins(), 3999.0f);
}

TEST_F(ShipTest, AShipIsPaidOnceAndBecomesTheSelectedShip)
{
    // Enough for two purchases at 60 gems, so the second call is not turned away for lack of
    // money. A balance of 70 rather than 10 shows that an owned ship is not charged for again.
    Money().SetGems(130);
    Get(2).Purchase();
    Get(2).Purchase();
    EXPECT_TRUE(Get(2).Owned());
    EXPECT_FLOAT_EQ(Money().Gems(), 70.0f);
    EXPECT_EQ(m_Library.SelectedShip(), &Get(2));
    EXPECT_EQ(Varnel::Data::PlayerShipDataController::Instance().OwnedShips().size(), 1u);
}

TEST_F(ShipTest, OnlyAnOwnedShipCanBeSelected)
{
    EXPECT_EQ(m_Library.SelectedShip(), &Get(0)) << "a new profile flies the default ship";
    EXPECT_TRUE(Get(0).Owned());
    EXPECT_FALSE(m_Library.SetSelectedShip(Get(1)));
    EXPECT_EQ(m_Library.SelectedShip(), &Get(0));
    Money().SetCoins(5000);
    // Buying also selects the kestrel, so the switch back to the falcon below is a real change of
    // selection.
    Get(1).Purchase();
    EXPECT_TRUE(m_Library.SetSelectedShip(Get(0)));
    EXPECT_EQ(m_Library.SelectedShip(), &Get(0));
}

TEST_F(ShipTest, UpgradesAndColourComeBackFromTheRecord)
{
    Money().SetCoins(5000);
    Get(1).Purchase();
    ASSERT_TRUE(Get(1).BuyUpgrade(StatModType::Shield));
    Get(1).SetMaterialIndex(6); // a palette of four: colour 2
    // Clearing the upgrades in memory leaves the record as the one place the shield step can come
    // back from. Initialize then restores it: base 100 plus one step of 10 is 110.
    Get(1).stat.Reset();
    Get(1).Initialize();
    EXPECT_FLOAT_EQ(Get(1).stat.Shield().Value(), 110.0f);
    EXPECT_EQ(Get(1).SelectedColor(), 2);
    // Index 3 is within the palette, so the return to colour 0 after Initialize comes from the
    // ship not being owned, not from wrapping.
    Get(2).SetMaterialIndex(3); // not owned: previewed, not kept
    Get(2).Initialize();
    EXPECT_EQ(Get(2).SelectedColor(), 0);
}

TEST_F(ShipTest, BrowsingWrapsRoundTheCatalogueAndStartsAtTheSelectedShip)
{
    Varnel::ShipManager manager;
    manager.library = &m_Library;
    Engine::GameObject* model = Engine::GameObject::CreateTemplate("Model");
    for (auto& ship : m_Ships)
    {
        // The ships share one template, since the test looks at the order in which they are shown
        // and not at their models.
        ship->model = model;
    }
    Money().SetCoins(5000);
    Get(1).Purchase();
    std::vector<Ship*> shown;
    // The listener has to be added before the ships are shown, because showing them already
    // reports the first one.
    manager.OnSelectedShipChanged.Add([&](Ship* ship) { shown.push_back(ship); });
    manager.SceneAwake();
    manager.ShowAllShipsAtObject(*Engine::GameObject::Create("Platform"), 0);
    manager.ShowNextShip();
    manager.ShowNextShip();
    manager.ShowPreviousShip();
    manager.ResetShip();
    // Browsing starts at the selected kestrel, moves on to the viper, wraps past the end to the
    // falcon and wraps backwards to the viper. ResetShip then returns to the selected ship rather
    // than to the start of the catalogue.
    EXPECT_EQ(shown, (std::vector<Ship*>{&Get(1), &Get(2), &Get(0), &Get(2), &Get(1)}));
    manager.SceneStop();
    EXPECT_EQ(manager.GetHighlightedShip(), nullptr);
}

// Every card handed to the scene, in order, with the rank and title it showed then.
struct RecordingSink : Varnel::INotificationSink
{
    std::vector<std::string> shown;
    void ShowNotification(Varnel::NotificationUIElement& element) override
    {
        // A cast to a reference throws when the element is another kind of card, so a wrong card
        // fails the test instead of being recorded. The texts are copied at once, which keeps
        // later changes to the card out of the record.
        auto& card = dynamic_cast<Varnel::ShipNotificationUI&>(element);
        shown.push_back(card.GetGameObject().Name() + " " + card.nameText->GetText() + " " +
                        card.rank->GetText() + " " + card.tier->GetText());
    }
};

// The ships' purchase and rank-up cards, shown to a sink that records them.
class ShipCardsTest : public ShipTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because it creates the ships that the loop below
        // connects to their notifications.
        ShipTest::SetUp();
        m_Purchase.popUp = Template("bought");
        m_RankUp.popUp = Template("rank up");
        for (auto& ship : m_Ships)
        {
            ship->purchaseNotification = &m_Purchase;
            ship->rankUpNotification = &m_RankUp;
        }
        Varnel::NotificationCenter::RegisterSink(&m_Sink);
        Money().SetCoins(100000);
    }
    void TearDown() override
    {
        // The sink is a member of this fixture and is registered by address, so it has to be
        // removed before the fixture is destroyed.
        Varnel::NotificationCenter::UnregisterSink(&m_Sink);
        ShipTest::TearDown();
    }
    // The heading becomes the name of the card's object, which the sink puts at the front of each
    // line. The three text fields have to be set, since the sink reads them without a null check.
    static Engine::GameObject* Template(const std::string& heading)
    {
        auto& card = CardTemplate<Varnel::ShipNotificationUI>(heading);
        card.tier = TextChild(card.GetGameObject(), "Tier");
        card.rank = TextChild(card.GetGameObject(), "Rank");
        card.nameText = TextChild(card.GetGameObject(), "Name");
        return &card.GetGameObject();
    }

    Varnel::ShipNotification m_Purchase;
    Varnel::ShipNotification m_RankUp;
    RecordingSink m_Sink;
};

TEST_F(ShipCardsTest, ABoughtShipIsAnnouncedAndEachHigherRankOnceButNeverALowerOne)
{
    Ship& kestrel = Get(1);
    // The tier is set before buying because the purchase card prints it.
    kestrel.tier = 2;
    kestrel.Purchase();
    EXPECT_EQ(m_Sink.shown, (std::vector<std::string>{"bought kestrel RANK 01 TIER 2"}));
    // From here on the list holds rank-up cards alone, so an empty list means that no rank was
    // announced.
    m_Sink.shown.clear();
    // Progress 0.2, 0.1, 0.1, 0.1: 0.5 x 2.5 rounds to rank 1.
    for (StatModType type : {StatModType::Health, StatModType::Health, StatModType::Shield,
                             StatModType::Damage, StatModType::Energy})
    {
        ASSERT_TRUE(kestrel.BuyUpgrade(type));
    }
    EXPECT_TRUE(m_Sink.shown.empty());
    ASSERT_TRUE(kestrel.BuyUpgrade(StatModType::Shield)); // 0.6: rank 2
    EXPECT_EQ(m_Sink.shown, (std::vector<std::string>{"rank up kestrel RANK 02 TIER 2"}));
    for (int i = 0; i < 4; ++i) // 0.7 to 1.0 stay at rank 2 (2.5 rounds to the even 2)
    {
        ASSERT_TRUE(kestrel.BuyUpgrade(StatModType::Damage));
    }
    EXPECT_EQ(m_Sink.shown.size(), 1u);
    // With progress back at zero, one health step gives 0.1 and so rank 1, below the rank 2
    // already announced. The count has to stay at one.
    kestrel.stat.Reset(); // as a lower rank would read
    kestrel.ApplyUpgrade(kestrel.stat.Health().UpgradeStep(), StatModType::Health);
    EXPECT_EQ(m_Sink.shown.size(), 1u) << "a lower rank is never announced";
}

TEST_F(ShipCardsTest, AShipReadFromTheRecordStartsAnnouncingAboveTheRankItAlreadyHas)
{
    Get(1).Purchase();
    for (int i = 0; i < 7; ++i) // 0.7: rank 2, announced at 0.6
    {
        ASSERT_TRUE(Get(1).BuyUpgrade(StatModType::Health));
    }
    m_Sink.shown.clear();
    // The next run's catalogue: the same ship, read back from the record at rank 2.
    Make("kestrel", &m_Coins, 4000.0f);
    // This is a second object with the same id, and so the same entry in the record. Make leaves
    // notifications unset, so the rank-up card has to be attached by hand before any rank can be
    // announced.
    Ship& again = *m_Ships.back();
    again.rankUpNotification = &m_RankUp;
    again.Initialize();
    EXPECT_EQ(again.PreviousRank(), 2);
    ASSERT_TRUE(again.BuyUpgrade(StatModType::Shield)); // 0.8: still rank 2
    EXPECT_TRUE(m_Sink.shown.empty()) << "rank 2 was reached in an earlier run";
    // Progress 0.9 gives 2.25 and 1.0 gives 2.5, both rounding to 2. The third step reaches 1.1,
    // which gives 2.75 and so rank 3.
    ASSERT_TRUE(again.BuyUpgrade(StatModType::Shield));
    ASSERT_TRUE(again.BuyUpgrade(StatModType::Shield));
    ASSERT_TRUE(again.BuyUpgrade(StatModType::Shield)); // 1.1: rank 3
    EXPECT_EQ(m_Sink.shown, (std::vector<std::string>{"rank up kestrel RANK 03 TIER 1"}));
}

} // namespace
} // namespace VarnelTest
