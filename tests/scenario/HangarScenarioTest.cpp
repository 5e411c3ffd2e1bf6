/*
 * Drives the hangar through taps and keys and checks each step twice over: in what the panel shows
 * and in the currency and ship records behind it. One test buys, upgrades and recolours a ship
 * with coins, then restarts and flies to prove that the mission reads the stored record. The other
 * earns a ship by advert, first closing it early and then watching it through. Each tap builds on
 * the ship on display and the balance left by the one before, so the steps cannot be reordered
 * freely.
 */
#include <string>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "content/scenes/MissionContent.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerShipDataController.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombatController.h"
#include "game/player/PlayerHealth.h"
#include "game/ships/ChooseShipPanel.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"

namespace VarnelTest
{
namespace
{

// The hangar as a player uses it: from the main menu's HANGAR button, by taps on its
// buttons, back to the menu, through a restart, into a mission flown by the bot.
class HangarScenarioTest : public ScreenFixture
{
protected:
    // Frames until an object of that name exists (a scene load takes a few real seconds).
    static bool WaitFor(const std::string& name)
    {
        // Gives up after 1200 frames, so a scene that never loads fails the caller's assertion
        // instead of hanging. The five frames after the loop let the new scene settle, and the
        // object is then looked up again rather than assumed to be still there.
        for (int i = 0; i < 60 * 20 && !Engine::GameObject::Find(name); ++i)
        {
            Step();
        }
        Step(5);
        return Engine::GameObject::Find(name) != nullptr;
    }
    static Varnel::ChooseShipPanel& Panel()
    {
        return *Named("Ship Panel").GetComponent<Varnel::ChooseShipPanel>();
    }
    static Engine::GameObject& UpgradeOf(const std::string& row)
    {
        // The loop returns on its first pass: the first button found under the row is taken as its
        // upgrade button.
        for (Engine::Button* button : Named(row + " Row").GetComponentsInChildren<Engine::Button>())
        {
            return button->GetGameObject();
        }
        return Named("missing upgrade");
    }
    static Varnel::Data::PlayerCurrencySaveDataController& Money()
    {
        return Varnel::Data::PlayerCurrencySaveDataController::Instance();
    }
    static Varnel::Data::PlayerShipDataController& Ships()
    {
        return Varnel::Data::PlayerShipDataController::Instance();
    }
};

TEST_F(HangarScenarioTest, ABoughtUpgradedAndRecolouredShipSurvivesARestartAndFliesTheMission)
{
    Step(10);
    Tap(Named("Hangar Button"));
    ASSERT_TRUE(WaitFor("Ship Panel"));
    ASSERT_NE(Panel().Displayed(), nullptr);
    EXPECT_EQ(Panel().Displayed()->id, "falcon") << "the stand starts at the selected ship";

    Tap(Named("Next Ship"));
    Varnel::Ship* sparrow = Panel().Displayed();
    ASSERT_NE(sparrow, nullptr);
    ASSERT_EQ(sparrow->id, "sparrow");
    Tap(Named("Ship Action"));
    EXPECT_FALSE(sparrow->Owned()) << "1,000 coins do not buy a 2,000-coin ship";
    EXPECT_EQ(Panel().Message(), "NOT ENOUGH COINS");
    EXPECT_FLOAT_EQ(Money().Coins(), 1000.0f);

    // Enough for the 2,000-coin ship with 3,000 left over, which the upgrade below draws on.
    Money().SetCoins(5000.0f);
    Tap(Named("Ship Action"));
    ASSERT_TRUE(sparrow->Owned());
    EXPECT_FLOAT_EQ(Money().Coins(), 3000.0f);
    EXPECT_EQ(Ships().SelectedShipID().value_or(""), "sparrow") << "a bought ship is flown next";
    Tap(Named("Ship Action"));
    EXPECT_FLOAT_EQ(Money().Coins(), 3000.0f) << "an owned ship is not paid again";

    // The formula gives 82.5 and 82 coins are taken, which leaves 2,918, the balance expected
    // again after the restart.
    Tap(UpgradeOf("HEALTH")); // (0 + 1.1) x 1.5 x 2,000 / 40
    EXPECT_FLOAT_EQ(Money().Coins(), 3000.0f - 82.0f);
    EXPECT_FLOAT_EQ(sparrow->stat.Health().Value(), 93.5f);
    // The button names count from 1 and the stored index from 0, so Colour 3 is index 2.
    Tap(Named("Colour 3"));
    EXPECT_EQ(sparrow->SelectedColor(), 2);

    EXPECT_TRUE(Shown("Ship Purchase Card")) << "the new ship is announced";
    Step(5 * 60); // its card, over the arrows, goes by itself
    EXPECT_FALSE(Shown("Ship Purchase Card"));
    // From the sparrow the first tap shows the falcon and the second wraps round to the dragon.
    Tap(Named("Previous Ship"));
    Tap(Named("Previous Ship")); // round to the last ship: not owned, so it is offered for sale
    EXPECT_EQ(Panel().Displayed()->id, "dragon");
    EXPECT_EQ(Named("Ship Action").GetComponentInChildren<Engine::Text>()->GetText(), "BUY  250 GEMS");
    // Wraps forward to the falcon, which is owned but not selected since the sparrow was bought,
    // hence SELECT.
    Tap(Named("Next Ship"));
    EXPECT_EQ(Named("Ship Action").GetComponentInChildren<Engine::Text>()->GetText(), "SELECT");
    Tap(Named("Ship Action"));
    EXPECT_EQ(Ships().SelectedShipID().value_or(""), "falcon") << "an owned ship is selected by its button";
    // Back to the sparrow, so that the restart has to restore a choice other than the falcon the
    // hangar opened with.
    Tap(Named("Next Ship"));
    Tap(Named("Ship Action"));
    EXPECT_EQ(Ships().SelectedShipID().value_or(""), "sparrow");

    Engine::Input::KeyDown(Engine::Key::Escape);
    // The key is held for one frame, so that a frame runs while it is down.
    Step();
    Engine::Input::KeyUp(Engine::Key::Escape);
    ASSERT_TRUE(WaitFor("Hangar Button")) << "the back key leaves the hangar for the menu";

    Step(30); // the saves reach the cloud
    StartGame();
    ASSERT_TRUE(Varnel::Data::PlayerSaveDataController::Instance().Ready());
    EXPECT_EQ(Ships().SelectedShipID().value_or(""), "sparrow");
    // The ship pointer taken before the restart is used again from here on, so this test relies on
    // the ship object outliving StartGame.
    const Varnel::Data::ShipData* record = Ships().Get(sparrow->SaveInfo());
    ASSERT_NE(record, nullptr);
    // The record holds only the gain: 8.5 on top of 85 makes the 93.5 read from the stat earlier.
    EXPECT_FLOAT_EQ(record->upgrades.Health, 8.5f);
    EXPECT_EQ(record->shipMaterialIndex, 2);
    EXPECT_FLOAT_EQ(Money().Coins(), 2918.0f);

    sparrow->stat.Reset(); // what the mission flies must come from the record
    const Varnel::AutopilotRun::Result result = Fly(0, 0);
    EXPECT_TRUE(result.won);
    Varnel::Player* player = Varnel::Player::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->Health()->BaseHealth(), 93.5f);
    EXPECT_FLOAT_EQ(player->Health()->BaseShield(), 120.0f);
    EXPECT_FLOAT_EQ(player->CombatController()->firePower, 2.5f);
    EXPECT_FLOAT_EQ(player->Health()->recoveryAmount, 8.0f) << "energy recovers the shield";
}

TEST_F(HangarScenarioTest, TheShipPricedInAnAdvertIsBoughtByWatchingItToTheEnd)
{
    Step(10);
    Tap(Named("Hangar Button"));
    ASSERT_TRUE(WaitFor("Ship Panel"));
    Step(60); // the scene's video loads
    // Twelve taps at most, so a missing herald ends in the assertion below and not in an endless
    // loop.
    for (int i = 0; i < 12 && Panel().Displayed()->id != "herald"; ++i)
    {
        Tap(Named("Next Ship"));
    }
    Varnel::Ship* herald = Panel().Displayed();
    ASSERT_EQ(herald->id, "herald");
    const Engine::Text* action = Named("Ship Action").GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(action->GetText(), "BUY WITH AD");
    // Both balances are noted before the first advert, to show at the end that the ship cost
    // neither coins nor gems.
    const float coins = Money().Coins();
    const float gems = Money().Gems();

    Tap(Named("Ship Action"));
    ASSERT_TRUE(Shown("Advert Panel"));
    Step(60 * 3);
    Tap(Named("Advert Close")); // once it may be closed, but before the end
    EXPECT_FALSE(Shown("Advert Panel"));
    // Longer than the 7 x 60 frames that complete the second advert below, so a reward still
    // running after the early close would show up here.
    Step(60 * 8);
    EXPECT_FALSE(herald->Owned()) << "an advert closed early earns nothing";

    // Starts a second advert. Hardly any frames pass before the next tap on Advert Close, which is
    // why that one is refused while the tap after 180 frames was accepted.
    Tap(Named("Ship Action"));
    EXPECT_EQ(Panel().Message(), "WATCH THE AD TO THE END");
    ASSERT_TRUE(Shown("Advert Panel")) << "the advert covers the screen";
    EXPECT_FALSE(herald->Owned()) << "not before it has been watched";
    Tap(Named("Advert Close"));
    EXPECT_TRUE(Shown("Advert Panel")) << "it cannot be closed yet";
    Tap(Named("Next Ship"));
    EXPECT_EQ(Panel().Displayed(), herald) << "the hangar under the advert takes no taps";

    Step(60 * 7);
    EXPECT_FALSE(Shown("Advert Panel"));
    ASSERT_TRUE(herald->Owned());
    EXPECT_EQ(Ships().SelectedShipID().value_or(""), "herald") << "a ship earned by advert is flown next";
    EXPECT_EQ(action->GetText(), "SELECTED");
    EXPECT_FLOAT_EQ(Money().Coins(), coins);
    EXPECT_FLOAT_EQ(Money().Gems(), gems);
    // Time for a second grant to appear, if the finished advert were to report its reward twice.
    Step(60 * 2);
    EXPECT_EQ(Ships().OwnedShips().size(), 2u) << "granted once: the default ship and the herald";
}

} // namespace
} // namespace VarnelTest
