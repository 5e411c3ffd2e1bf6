/*
 * Tests the money manager on a player's real currency record: buying, depositing, price texts, the
 * rule of a single manager, and boosters. The fixture builds a scene with two hidden shop panels,
 * the interface that points at them and one manager, then runs a frame. Tests pay with an Item or
 * with a bare unit and price, then read the balances, the panels and a counter fed by the
 * manager's balance event. The store is replaced by functions assigned to buyConsumable and
 * storePrice in the tests that need them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/AnimatedPanel.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/IPurchaseable.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/ui/UIManager.h"

namespace VarnelTest
{
namespace
{

using Varnel::MoneyManager;
using Varnel::PurchaseUnit;
using Unit = Varnel::PurchaseUnit::Type;

// Something for sale at a price in one unit.
class Item : public Varnel::IPurchaseable
{
public:
    // The unit is kept as a plain pointer and must outlive the item. Null is accepted and makes an
    // item without a unit. The default id does for tests in which the store is not asked about the
    // item.
    Item(PurchaseUnit* unit, float cost, std::string id = "item")
        : m_Unit(unit), m_Cost(cost), m_Id(std::move(id))
    {
    }
    PurchaseUnit* Unit() const override { return m_Unit; }
    float Cost() const override { return m_Cost; }
    std::string CostDescription() const override { return {}; }
    std::string FullId() const override { return m_Id; }
    void Purchase() override {}
    void CompletePurchase() override {}

private:
    PurchaseUnit* m_Unit;
    float m_Cost;
    std::string m_Id;
};

// A signed-in player with a fresh record (1,000 coins, 10 gems), the scene's money manager
// and its interface with the two buy-currency panels, both hidden.
class MoneyManagerTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        for (Unit type : {Unit::Coins, Unit::Gems, Unit::Money, Unit::Ad})
        {
            // The enum's value doubles as the array index, here and in UnitOf(), so the four units
            // must be numbered 0 to 3 to stay inside m_Units.
            m_Units[static_cast<int>(type)].type = type;
        }
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        m_GemsPanel = &Engine::GameObject::Create("Buy Gems", ui)->AddComponent<Engine::AnimatedPanel>();
        m_CoinsPanel = &Engine::GameObject::Create("Buy Coins", ui)->AddComponent<Engine::AnimatedPanel>();
        // The panels are made first because this callback copies their pointers into the
        // interface.
        ui->AddConfigured<Varnel::UIManager>(
            [this](Varnel::UIManager& manager)
            {
                manager.buyGemsPanel = m_GemsPanel;
                manager.buyCoinsPanel = m_CoinsPanel;
            });
        m_Money = &Engine::GameObject::Create("Money")->AddComponent<MoneyManager>();
        // Subscribed before the first frame, so an announcement made during it would count too.
        // The deposit test expects exactly 3 without resetting the counter and so relies on that
        // frame announcing nothing.
        m_Money->OnMoneyWithdrawnOrDeposited.Add([this] { ++m_BalanceChanges; });
        Frame();
    }

    PurchaseUnit& UnitOf(Unit type) { return m_Units[static_cast<int>(type)]; }
    static Varnel::Data::PlayerCurrencySaveDataController& Currency()
    {
        return Varnel::Data::PlayerCurrencySaveDataController::Instance();
    }

    PurchaseUnit m_Units[4];
    Engine::AnimatedPanel* m_GemsPanel = nullptr;
    Engine::AnimatedPanel* m_CoinsPanel = nullptr;
    MoneyManager* m_Money = nullptr;
    int m_BalanceChanges = 0;
};

TEST_F(MoneyManagerTest, CoinsAndGemsPayWhenTheBalanceCoversThePriceAndOtherwiseTheirShopOpens)
{
    // Every case starts from 1,000 coins and 10 gems; coins and gems are what must remain. A price
    // of 300 leaves 700, and 1,000 leaves 0 and still succeeds, so an equal balance is enough. At
    // 1,000.5 the player is half a coin short, so the price must not be rounded down before it is
    // compared.
    struct Case
    {
        Unit unit;
        float cost;
        bool bought;
        float coins;
        float gems;
        bool gemsShop;
        bool coinsShop;
    };
    const Case cases[] = {
        {Unit::Coins, 300.0f, true, 700.0f, 10.0f, false, false},
        {Unit::Coins, 1000.0f, true, 0.0f, 10.0f, false, false}, // the whole balance
        {Unit::Gems, 4.0f, true, 1000.0f, 6.0f, false, false},
        {Unit::Coins, 1000.5f, false, 1000.0f, 10.0f, false, true},
        {Unit::Gems, 11.0f, false, 1000.0f, 10.0f, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(UnitOf(c.unit).ToString() + " " + std::to_string(c.cost));
        // Balances and panels are put back for each case. Without this the third case would start
        // with the 0 coins left by the second instead of the 1,000 it expects.
        Currency().SetCoins(1000.0f);
        Currency().SetGems(10.0f);
        m_GemsPanel->Hide();
        m_CoinsPanel->Hide();
        // Reset after the balances are set, so that only what Buy() announces is counted.
        m_BalanceChanges = 0;
        EXPECT_EQ(m_Money->Buy(Item(&UnitOf(c.unit), c.cost)), c.bought);
        EXPECT_FLOAT_EQ(m_Money->Coins(), c.coins);
        EXPECT_FLOAT_EQ(m_Money->Gems(), c.gems);
        EXPECT_EQ(m_BalanceChanges, c.bought ? 1 : 0);
        EXPECT_EQ(m_GemsPanel->IsShown(), c.gemsShop);
        EXPECT_EQ(m_CoinsPanel->IsShown(), c.coinsShop);
    }
}

TEST_F(MoneyManagerTest, APriceTooHighOpensNoShopWhenNotAskedTo)
{
    // The last argument says whether a refusal may open the shop. Both prices are out of reach, 50
    // gems against 10 and 5,000 coins against 1,000, so with true a panel would show.
    EXPECT_FALSE(m_Money->Buy(UnitOf(Unit::Gems), 50.0f, false));
    EXPECT_FALSE(m_Money->CanPlayerAfford(UnitOf(Unit::Coins), 5000.0f, false));
    EXPECT_FALSE(m_GemsPanel->IsShown());
    EXPECT_FALSE(m_CoinsPanel->IsShown());
    // The flag affects only the shop: an affordable price is still paid, 10 - 2 = 8 gems.
    EXPECT_TRUE(m_Money->Buy(UnitOf(Unit::Gems), 2.0f, false));
    EXPECT_FLOAT_EQ(m_Money->Gems(), 8.0f);
}

TEST_F(MoneyManagerTest, RealMoneyGoesToTheStoreAndNeitherItNorAnAdvertTouchesTheBalance)
{
    std::vector<std::string> bought;
    m_Money->buyConsumable = [&bought](const std::string& id) { bought.push_back(id); };
    EXPECT_TRUE(m_Money->CanPlayerAfford(Item(&UnitOf(Unit::Money), 4.99f), true));
    // Buy() returns false although the id has been passed on to buyConsumable, so a caller must
    // not read false as "nothing happened".
    EXPECT_FALSE(m_Money->Buy(Item(&UnitOf(Unit::Money), 4.99f, "gems.pack.small")));
    EXPECT_EQ(bought, std::vector<std::string>{"gems.pack.small"});
    EXPECT_FALSE(m_Money->Buy(Item(&UnitOf(Unit::Ad), 0.0f, "revive.ad")));
    // This overload receives a unit and a price but no id, so it has nothing to order by and the
    // list keeps its single entry.
    EXPECT_FALSE(m_Money->Buy(UnitOf(Unit::Money), 4.99f, true));
    EXPECT_EQ(bought.size(), 1u) << "only an item goes to the store";
    // An item without a unit is refused instead of being read through a null pointer.
    EXPECT_FALSE(m_Money->Buy(Item(nullptr, 1.0f)));
    EXPECT_FLOAT_EQ(m_Money->Coins(), 1000.0f);
    EXPECT_FLOAT_EQ(m_Money->Gems(), 10.0f);
    // Buy() stays silent when it takes nothing, unlike Deposit(), which announces refused attempts
    // as well.
    EXPECT_EQ(m_BalanceChanges, 0);
}

// A blank record stands in until the save has been read, and the load replaces it: what was
// spent or paid into it would be lost, so nothing is, and the balances stay as they were.
TEST_F(MoneyManagerTest, BeforeTheSaveHasBeenReadNothingIsSpentOrPaidIn)
{
    Varnel::Data::PlayerSaveDataController::DestroyInstance();
    host.service.signedIn = false; // the first load cannot start
    // If the record were ready, the refusals below would prove nothing. The sign-out has to come
    // before this call, since Instance() creates the controller anew.
    ASSERT_FALSE(Varnel::Data::PlayerSaveDataController::Instance().Ready());
    Item ship(&UnitOf(Unit::Coins), 500.0f);
    // 500 coins and, below, 1 gem are within the balances still shown, so the price cannot be the
    // reason for the refusals.
    EXPECT_FALSE(m_Money->Buy(ship));
    EXPECT_FALSE(m_Money->Buy(UnitOf(Unit::Gems), 1.0f, false));
    EXPECT_FALSE(m_Money->Deposit(UnitOf(Unit::Coins), 250.0f));
    EXPECT_FLOAT_EQ(m_Money->Coins(), 1000.0f);
    EXPECT_FLOAT_EQ(m_Money->Gems(), 10.0f);
}

TEST_F(MoneyManagerTest, DepositsAddToCoinsAndGemsOnly)
{
    EXPECT_TRUE(m_Money->Deposit(UnitOf(Unit::Coins), 250.0f));
    EXPECT_TRUE(m_Money->Deposit(UnitOf(Unit::Gems), 5.0f));
    // Real money has no balance to add to. The refused attempt still raises the counter to 3 with
    // only two deposits made, so a listener must not take the event as proof that a balance
    // changed.
    EXPECT_FALSE(m_Money->Deposit(UnitOf(Unit::Money), 5.0f));
    EXPECT_FLOAT_EQ(m_Money->Coins(), 1250.0f);
    EXPECT_FLOAT_EQ(m_Money->Gems(), 15.0f);
    EXPECT_EQ(m_BalanceChanges, 3) << "every attempt tells the balance displays";
}

TEST_F(MoneyManagerTest, PriceTextsComeFromTheStoreOrGroupThousandsInTheirUnit)
{
    // Knows one id and returns nothing for others, so both sources of a price text are exercised:
    // the store's own words and the text built from cost and unit.
    m_Money->storePrice = [](const std::string& id) -> std::optional<std::string>
    { return id == "gems.pack.small" ? std::optional<std::string>("4,99 EUR") : std::nullopt; };
    struct Case
    {
        Unit unit;
        float cost;
        const char* id;
        const char* text;
    };
    // A text built here is the grouped cost followed by the unit's word, as in "1,500 COIN", with
    // the word unchanged for larger amounts. Real money differs: "$ " goes in front and two
    // decimals are kept, so 1234.5 gives "$ 1,234.50".
    const Case cases[] = {
        {Unit::Money, 4.99f, "gems.pack.small", "4,99 EUR"}, // the store's localised price
        {Unit::Money, 1234.5f, "unknown.pack", "$ 1,234.50"},
        {Unit::Coins, 1500.0f, "ship", "1,500 COIN"},
        {Unit::Gems, 25.0f, "kit", "25 GEM"},
        {Unit::Ad, 0.0f, "revive", "0 WATCH AD"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Money->GetIAPCost(Item(&UnitOf(c.unit), c.cost, c.id)), c.text);
    }
}

TEST(MoneyManagerGroupThousandsTest, CommasEveryThreeDigitsAndNoMinusForAZeroAfterRounding)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    // Rounding comes before grouping and the sign. 1999.5 without decimals becomes 2000 and then
    // "2,000"; -0.001 rounds to zero and loses its minus, while -0.25 keeps it at two decimals.
    // 999 and 999999 show that no comma is put before the first group.
    const Case cases[] = {
        {0.0, 0, "0"},
        {999.0, 0, "999"},
        {1000.0, 0, "1,000"},
        {999999.0, 0, "999,999"},
        {1234567.891, 2, "1,234,567.89"},
        {-1500.0, 0, "-1,500"},
        {-0.001, 0, "0"},
        {-0.25, 2, "-0.25"},
        {1999.5, 0, "2,000"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MoneyManager::GroupThousands(c.value, c.decimals), c.text) << c.value;
    }
}

TEST_F(MoneyManagerTest, ASecondManagerRemovesItselfAndTheLastOneGoingLeavesNone)
{
    // Held by handle because the object is expected to vanish during Frame(). The handle then
    // tests false, where a raw pointer would dangle.
    const Engine::Handle<Engine::GameObject> second = Engine::GameObject::Create("Second Money");
    second->AddComponent<MoneyManager>();
    Frame();
    EXPECT_EQ(MoneyManager::Instance(), m_Money);
    EXPECT_FALSE(second) << "the second manager's object is gone";
    // The registered manager must clear Instance() when it goes. After the next frame m_Money
    // points to a destroyed component and must not be used.
    Engine::GameObject::Destroy(&m_Money->GetGameObject());
    Frame();
    EXPECT_EQ(MoneyManager::Instance(), nullptr);
}

TEST_F(MoneyManagerTest, ABoosterRaisesThePriceMultiplierAndTellsItsListeners)
{
    auto& inventory = Varnel::Data::PlayerInventoryDataController::Instance();
    // Compared with the value before the purchase, so the test does not depend on the multiplier a
    // fresh inventory starts with.
    const int before = inventory.BoosterPurchaseMultiplier();
    int told = 0;
    m_Money->OnBoosterPurchased.Add([&told] { ++told; });
    m_Money->BuyBooster();
    EXPECT_EQ(inventory.BoosterPurchaseMultiplier(), before + 1);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace VarnelTest
