// Upgrade items and kits: bought into the inventory, installed into a ship at the cost of its
// energy, saved with the ship.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ItemCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/data/PlayerShipDataController.h"
#include "game/economy/InventoryLibrary.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/economy/UpgradeItem.h"
#include "game/economy/UpgradeKit.h"
#include "game/ships/Ship.h"
#include "game/ui/UpgradeItemButton.h"
#include "support/EngineFixture.h"
#include "support/SaveReadFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::Ship;
using Varnel::UpgradeItem;
using Varnel::ShipStatSystem::ShipStatElement;
using Varnel::ShipStatSystem::StatModifier;
using Varnel::ShipStatSystem::StatModType;

// A fresh record (1,000 coins), a money manager and one owned ship with energy 6 of 12,
// health 100 of 200.
class UpgradeItemTest : public EngineFixture
{
protected:
    ReadSave m_Save; // first, so the save is there for the others
    void SetUp() override
    {
        EngineFixture::SetUp();
        Varnel::RemoteSettingsManager::ResetToDefaults();
        m_Save.Read();
        m_Coins.type = Varnel::PurchaseUnit::Type::Coins;
        Engine::GameObject::Create("Services")->AddComponent<Varnel::MoneyManager>();
        // Both numbers of an element are its starting value and its maximum, in the order energy,
        // health, shield, damage.
        m_Ship.id = "falcon";
        m_Ship.title = "FALCON";
        m_Ship.unit = &m_Coins;
        m_Ship.cost = 1000.0f;
        m_Ship.stat = Varnel::ShipStatSystem::ShipStat(ShipStatElement(6, 12), ShipStatElement(100, 200),
                                                       ShipStatElement(100, 200), ShipStatElement(2.5f, 5));
        // Hands the ship over without charging its price, so the tests still start from the full
        // 1,000 coins.
        m_Ship.CompletePurchase();
        Frame();
    }
    void TearDown() override
    {
        // The save instance is process-wide; dropping it here makes the next test start from a
        // fresh record.
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        EngineFixture::TearDown();
    }

    // Items are held through unique_ptr, so a returned reference stays valid when later calls make
    // the vector grow. The kit test depends on this, as it takes the addresses of three items in
    // one expression.
    UpgradeItem& Item(const std::string& id, StatModType type, float amount, float energyCost,
                      float cost = 100)
    {
        auto item = std::make_unique<UpgradeItem>();
        item->m_ID = id;
        item->m_Title = id;
        item->m_Unit = &m_Coins;
        item->m_Cost = cost;
        item->type = type;
        item->upgrade = StatModifier(amount);
        item->energyCost = StatModifier(energyCost);
        m_Items.push_back(std::move(item));
        return *m_Items.back();
    }
    static Varnel::Data::PlayerInventoryDataController& Inventory()
    {
        return Varnel::Data::PlayerInventoryDataController::Instance();
    }
    // Looks the ship up by its save info and may give null, which is why the caller asserts before
    // reading the upgrades.
    const Varnel::Data::ShipData* Record() const
    {
        return Varnel::Data::PlayerShipDataController::Instance().Get(m_Ship.SaveInfo());
    }

    Varnel::PurchaseUnit m_Coins;
    Ship m_Ship;
    std::vector<std::unique_ptr<UpgradeItem>> m_Items;
};

TEST_F(UpgradeItemTest, InstallingAddsTheUpgradeThenPaysInEnergyAndSavesTheShip)
{
    UpgradeItem& plating = Item("plating", StatModType::Health, 15, 1);
    plating.Purchase();
    EXPECT_FLOAT_EQ(Varnel::Data::PlayerCurrencySaveDataController::Instance().Coins(), 900.0f);
    ASSERT_EQ(Inventory().Count("plating"), 1);
    int changes = 0;
    // Installing changes two stats, health and energy, yet listeners must hear of it once, after
    // which the ship is in its final state.
    m_Ship.OnShipStatChanged.Add([&](Ship&) { ++changes; });

    ASSERT_TRUE(plating.ApplyUpgradeToShip(&m_Ship));
    EXPECT_FLOAT_EQ(m_Ship.stat.Health().Value(), 115.0f);
    EXPECT_FLOAT_EQ(m_Ship.stat.Energy().Value(), 5.0f);
    EXPECT_EQ(Inventory().Count("plating"), 0);
    EXPECT_EQ(changes, 1);
    ASSERT_NE(Record(), nullptr);
    // The record keeps what was added to the ship, not the resulting stats: +15 health and -1
    // energy, where the ship itself shows 115 and 5.
    EXPECT_FLOAT_EQ(Record()->upgrades.Health, 15.0f);
    EXPECT_FLOAT_EQ(Record()->upgrades.Energy, -1.0f);
    EXPECT_FALSE(plating.ApplyUpgradeToShip(&m_Ship)) << "the one owned is spent";
}

// Each case starts from the fixture's ship (energy 6) with one of the item owned.
TEST_F(UpgradeItemTest, AnItemGoesInOnlyWithTheEnergyTheItemAndRoomInTheStat)
{
    struct Case
    {
        const char* name;
        StatModType type;
        float amount, energyCost;
        // Added to the starting values of 6 energy and 100 health. An energy upgrade of -5.5
        // leaves 0.5, and a health upgrade of 100 reaches the maximum of 200.
        float energyUpgrades, healthUpgrades; // the ship's before the installation
        bool owned, installed;
        float energyAfter, statAfter;
    };
    // Energy must cover the cost before the item's own effect counts. Having exactly 6 pays for 6.
    // An energy item of +3 costing 1 takes 6 to 8, but on an empty tank it is refused, although 0
    // + 3 would cover the 1. In the energy rows both expected values are the same stat.
    const Case cases[] = {
        {"all the energy there is", StatModType::Health, 10, 6, 0, 0, true, true, 0, 110},
        {"half a point too dear", StatModType::Health, 10, 6.5f, 0, 0, true, false, 6, 100},
        {"energy spent by earlier items", StatModType::Health, 10, 1, -5.5f, 0, true, false, 0.5f, 100},
        {"an energy item adds before it pays", StatModType::Energy, 3, 1, 0, 0, true, true, 8, 8},
        {"an energy item on an empty tank", StatModType::Energy, 3, 1, -6, 0, true, false, 0, 0},
        {"none in the inventory", StatModType::Health, 10, 1, 0, 0, false, false, 6, 100},
        {"a stat already at its maximum", StatModType::Health, 10, 1, 0, 100, true, false, 6, 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Replaces all upgrades on the ship, and the inventory is emptied next, so nothing
        // installed by an earlier case carries over.
        m_Ship.stat.SetUpgrade({c.energyUpgrades, c.healthUpgrades, 0, 0});
        Inventory().Reset();
        UpgradeItem& item = Item(c.name, c.type, c.amount, c.energyCost);
        if (c.owned)
        {
            Inventory().Add(item.Id(), 1);
        }
        EXPECT_EQ(item.ApplyUpgradeToShip(&m_Ship), c.installed);
        EXPECT_FLOAT_EQ(m_Ship.stat.Energy().Value(), c.energyAfter);
        EXPECT_FLOAT_EQ(m_Ship.stat.GetElement(c.type)->Value(), c.statAfter);
        // One is left only when it was owned and refused; an installed item is used up, and one
        // that was not owned must not appear.
        EXPECT_EQ(Inventory().Count(item.Id()), c.owned && !c.installed ? 1 : 0) << "kept unless installed";
    }
}

TEST_F(UpgradeItemTest, AShipThatIsNotOwnedTakesNoItem)
{
    UpgradeItem& plating = Item("plating", StatModType::Health, 15, 1);
    Inventory().Add("plating", 1);
    Ship stranger;
    stranger.id = "kestrel";
    // Gives the stranger the same stats, with enough energy and room, and an item is owned, so the
    // missing ownership is what makes the installation fail.
    stranger.stat = m_Ship.stat;
    EXPECT_FALSE(plating.ApplyUpgradeToShip(&stranger));
    EXPECT_FLOAT_EQ(stranger.stat.Health().Value(), 100.0f);
    EXPECT_EQ(Inventory().Count("plating"), 1);
    EXPECT_FALSE(plating.ApplyUpgradeToShip(nullptr));
}

TEST_F(UpgradeItemTest, AKitAddsOneOfEachItemAndGoesInOnlyAsFarAsTheEnergyLasts)
{
    Varnel::UpgradeKit kit;
    kit.m_ID = "kit";
    kit.m_Unit = &m_Coins;
    kit.m_Cost = 300;
    // The order decides what gets installed: the kit goes through its items from the front, 6 - 2
    // - 2 leaves 2 energy, and the warhead's 3 no longer fits.
    kit.items = {&Item("plating", StatModType::Health, 15, 2), &Item("cell", StatModType::Shield, 15, 2),
                 &Item("warhead", StatModType::Damage, 0.5f, 3)};
    kit.Purchase();
    EXPECT_FLOAT_EQ(Varnel::Data::PlayerCurrencySaveDataController::Instance().Coins(), 700.0f);
    for (const char* id : {"plating", "cell", "warhead"})
    {
        EXPECT_EQ(Inventory().Count(id), 1) << id;
    }

    // The result is the number of items installed, so a partly installed kit is neither a full
    // success nor undone; what did not fit stays owned for later.
    EXPECT_EQ(kit.ApplyUpgradeToShip(&m_Ship), 2) << "energy 6 pays for 2 + 2, not the third's 3";
    EXPECT_FLOAT_EQ(m_Ship.stat.Health().Value(), 115.0f);
    EXPECT_FLOAT_EQ(m_Ship.stat.Shield().Value(), 115.0f);
    EXPECT_FLOAT_EQ(m_Ship.stat.Damage().Value(), 2.5f);
    EXPECT_FLOAT_EQ(m_Ship.stat.Energy().Value(), 2.0f);
    EXPECT_EQ(Inventory().Count("warhead"), 1) << "left in the inventory";
    EXPECT_EQ(Inventory().Count("plating"), 0);
}

TEST_F(UpgradeItemTest, TheInstallButtonIsOffWhenTheShipCannotPayAndGoesOnceInstalled)
{
    UpgradeItem& heavy = Item("heavy", StatModType::Shield, 10, 6);
    Inventory().Add("heavy", 1);
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    Engine::Button& button = row->AddComponent<Engine::Button>();
    Engine::Text& energy = Engine::GameObject::Create("Energy", row)->AddComponent<Engine::Text>();
    auto& entry = row->AddConfigured<Varnel::UpgradeItemButton>([&](Varnel::UpgradeItemButton& b)
                                                                { b.lowEnergy = &energy; });
    // Lowers energy to 5.5, just under the cost of 6, while the item is owned and the shield has
    // room, so energy alone keeps the button off.
    m_Ship.stat.SetUpgrade({-0.5f, 0, 0, 0});
    entry.SetItemAndShip(&heavy, &m_Ship);
    Frame();
    EXPECT_FALSE(button.interactable) << "energy 5.5 does not pay 6";
    EXPECT_EQ(energy.GetText(), "ENERGY COST: -6");

    m_Ship.stat.SetUpgrade({0, 0, 0, 0});
    // The entry is given the same ship again to make it judge the new energy; the button must be
    // on at once, without a frame.
    entry.SetShip(&m_Ship);
    EXPECT_TRUE(button.interactable);
    button.onClick.Raise();
    // The row's removal is looked for after a frame has passed, while the shield's rise from 100
    // to 110 comes from the click.
    Frame();
    EXPECT_FLOAT_EQ(m_Ship.stat.Shield().Value(), 110.0f);
    EXPECT_EQ(Engine::GameObject::Find("Row"), nullptr) << "the installed item's button goes";
}

TEST_F(UpgradeItemTest, TheCatalogueSortsKitsByPriceAndPicksThemByTier)
{
    Varnel::InventoryLibrary library;
    std::string error;
    ASSERT_TRUE(
        Varnel::Content::ItemCatalogue::Load(Engine::Paths::ContentFolder() / "items.json", library, error))
        << error;
    ASSERT_FALSE(library.upgrades.empty());
    ASSERT_FALSE(library.kits.empty());
    for (const auto& kit : library.kits)
    {
        EXPECT_FALSE(kit->items.empty()) << kit->Id();
        // Compares tiers and not kits, so the check also holds if several kits share a tier.
        EXPECT_EQ(library.GetUpgradeKitOfTier(kit->tier)->tier, kit->tier);
    }
    EXPECT_EQ(library.GetUpgradeKitOfTier(99), nullptr);

    // Swaps the catalogue's kits for four with known prices. 300 and 200 come first, then the two
    // at 100 as they were added, which needs a stable sort: an unstable one could give "bdca".
    library.kits.clear();
    for (const auto& [id, cost] :
         std::vector<std::pair<std::string, float>>{{"a", 100}, {"b", 300}, {"c", 100}, {"d", 200}})
    {
        auto kit = std::make_unique<Varnel::UpgradeKit>();
        kit->m_ID = id;
        kit->m_Cost = cost;
        library.kits.push_back(std::move(kit));
    }
    std::string order;
    for (const Varnel::UpgradeKit* kit : library.GetKitsByPriceDescending())
    {
        order += kit->Id();
    }
    EXPECT_EQ(order, "bdac") << "equal prices keep the catalogue's order";
}

} // namespace
} // namespace VarnelTest
