// Upgrade items as a player gets them: bought by taps in the shop's UPGRADES tab, installed
// from the hangar, kept through a restart and flown in a mission.
#include <string>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerShipDataController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/ships/Ship.h"
#include "game/ui/UpgradeItemButton.h"
#include "game/ui/UpgradeItemInventoryDisplay.h"
#include "platform/analytics/Analytics.h"

namespace VarnelTest
{
namespace
{

// One test carries an item through the shop, the hangar, the save and a mission, so each stage
// builds on what the one before left behind. Taps drive the screens, and the results are checked
// twice: in the text shown and in the data controllers behind Inventory and Coins. WaitFor bridges
// the scene loads, and Reported counts the analytics events recorded since the log was cleared at
// the start.
class UpgradeItemsScenarioTest : public ScreenFixture
{
protected:
    // Waits at most 1,200 frames for the object, then 30 more for the new scene to settle. The
    // object is looked up again at the end, so one that disappeared during those 30 frames counts
    // as not found.
    static bool WaitFor(const std::string& name)
    {
        for (int i = 0; i < 60 * 20 && !Engine::GameObject::Find(name); ++i)
        {
            Step();
        }
        Step(30);
        return Engine::GameObject::Find(name) != nullptr;
    }
    // Rows share child names such as Buy, Count and Value, so the search starts from one parent
    // and stays among its direct children.
    static Engine::GameObject& Child(const std::string& parent, const char* name)
    {
        for (Engine::Transform* child : Named(parent).GetTransform().Children())
        {
            if (child->Owner().Name() == name)
            {
                return child->Owner();
            }
        }
        ADD_FAILURE() << parent << " has no " << name;
        return *Engine::GameObject::Create("missing");
    }
    static std::string TextOf(Engine::GameObject& object)
    {
        return object.GetComponent<Engine::Text>()->GetText();
    }
    // Counts the events of one kind whose parameter `key` holds exactly the string `value`.
    static int Reported(const std::string& kind, const std::string& key, const std::string& value)
    {
        int count = 0;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::Instance().Recorded())
        {
            const auto found = event.parameters.find(key);
            // The order of these tests matters: the iterator is checked before it is read, and
            // get_if confirms a string before std::get, which throws on any other type.
            if (event.kind == kind && found != event.parameters.end() &&
                std::get_if<std::string>(&found->second) && std::get<std::string>(found->second) == value)
            {
                ++count;
            }
        }
        return count;
    }
    static Varnel::Data::PlayerInventoryDataController& Inventory()
    {
        return Varnel::Data::PlayerInventoryDataController::Instance();
    }
    static float Coins() { return Varnel::Data::PlayerCurrencySaveDataController::Instance().Coins(); }
};

TEST_F(UpgradeItemsScenarioTest, AnItemBoughtInTheShopIsInstalledInTheHangarKeptAfterARestartAndFlown)
{
    // The analytics instance is shared, so events recorded before this point would otherwise add
    // to the counts below.
    Platform::Analytics::Instance().ClearRecorded();
    Step(5);
    Tap(Named("Shop Button"));
    ASSERT_TRUE(WaitFor("Shop Title"));
    EXPECT_EQ(Reported("store_opened", "store_type", "soft"), 1) << "the shop opens on its boosters";
    EXPECT_EQ(Reported("ad_offer", "incentive", "Booster"), 1);
    EXPECT_EQ(Reported("store_opened", "store_type", "premium"), 0) << "the currency tab is not open";

    Tap(Named("UPGRADES Tab"));
    EXPECT_TRUE(Shown("UPGRADES Content"));
    EXPECT_FALSE(Shown("BOOSTERS Content"));
    Engine::GameObject& buy = Child("Upgrade hull_plating", "Buy");
    EXPECT_EQ(TextOf(Child("Upgrade hull_plating", "Effect")), "+ 15 HEALTH   ENERGY -1");
    EXPECT_EQ(buy.GetComponentInChildren<Engine::Text>()->GetText(), "150 COINS");
    Tap(buy);
    Tap(buy);
    // Two taps at 150 each take 1,000 down to 700; the second costs the same as the first, unlike
    // a booster.
    EXPECT_FLOAT_EQ(Coins(), 700.0f);
    EXPECT_EQ(TextOf(Child("Upgrade hull_plating", "Count")), "x2");
    EXPECT_EQ(Inventory().Count("hull_plating"), 2);
    Tap(Named("COINS & GEMS Tab"));
    // This count was 0 while the boosters were open, so it is the tap on the tab that reports the
    // premium store.
    EXPECT_EQ(Reported("store_opened", "store_type", "premium"), 1);
    EXPECT_EQ(Reported("ad_offer", "incentive", "Currency pack"), 1);

    Step(30); // the purchases reach the cloud
    StartGame();
    EXPECT_EQ(Inventory().Count("hull_plating"), 2) << "bought items outlive a restart";
    Step(10);
    Tap(Named("Hangar Button"));
    ASSERT_TRUE(WaitFor("Ship Panel"));
    EXPECT_FALSE(Shown("Upgrade Items Panel"));
    Tap(Named("Ship Upgrade"));
    Step(2); // the list lays its buttons out
    ASSERT_TRUE(Shown("Upgrade Items Panel"));
    auto* display = Named("Upgrade Items Panel").GetComponent<Varnel::UpgradeItemInventoryDisplay>();
    ASSERT_EQ(display->Instances().size(), 2u) << "one button per item owned";
    EXPECT_EQ(TextOf(Named("Upgrade Energy")), "ENERGY 6 / 12");
    EXPECT_FALSE(Shown("No Upgrade Items"));
    // The pointer is used again after the restart below, so the ship it points to has to outlive
    // the hangar scene.
    Varnel::Ship* falcon = display->DisplayedShip();
    ASSERT_NE(falcon, nullptr);
    ASSERT_EQ(falcon->id, "falcon");

    Tap(display->Instances().front()->GetGameObject());
    // The list needs frames to drop the used button. The item's + 15 and -1 turn health 100 into
    // 115 and energy 6 into 5.
    Step(2);
    EXPECT_FLOAT_EQ(falcon->stat.Health().Value(), 115.0f);
    EXPECT_FLOAT_EQ(falcon->stat.Energy().Value(), 5.0f);
    EXPECT_EQ(display->Instances().size(), 1u) << "the installed item's button is gone";
    EXPECT_EQ(TextOf(Named("Upgrade Energy")), "ENERGY 5 / 12");
    EXPECT_EQ(Inventory().Count("hull_plating"), 1);
    EXPECT_FLOAT_EQ(Coins(), 700.0f) << "installing costs energy, not money";
    Tap(Named("Upgrade Items Done"));
    EXPECT_FALSE(Shown("Upgrade Items Panel"));
    EXPECT_EQ(TextOf(Child("HEALTH Row", "Value")), "115");
    EXPECT_EQ(TextOf(Child("ENERGY Row", "Value")), "5");

    Step(30); // the saves reach the cloud
    StartGame();
    EXPECT_EQ(Inventory().Count("hull_plating"), 1);
    const Varnel::Data::ShipData* record =
        Varnel::Data::PlayerShipDataController::Instance().Get(falcon->SaveInfo());
    ASSERT_NE(record, nullptr);
    // The record keeps the changes made by upgrades, not the totals: 15 rather than 115, and -1
    // rather than 5.
    EXPECT_FLOAT_EQ(record->upgrades.Health, 15.0f);
    EXPECT_FLOAT_EQ(record->upgrades.Energy, -1.0f);

    // The restart happens inside the same process, so this object could still carry the 115 and 5
    // set in the hangar and hide a record that was never applied.
    falcon->stat.Reset(); // what the mission flies must come from the record
    const Varnel::AutopilotRun::Result result = Fly(0, 0);
    EXPECT_TRUE(result.won);
    Varnel::Player* player = Varnel::Player::Instance();
    ASSERT_NE(player, nullptr);
    // The same 100 + 15 as in the hangar, now read from the player that flew the mission.
    EXPECT_FLOAT_EQ(player->Health()->BaseHealth(), 115.0f);
    EXPECT_FLOAT_EQ(player->Health()->recoveryAmount, 5.0f) << "the energy paid recovers the shield no more";
}

} // namespace
} // namespace VarnelTest
