// The shop as a player uses it: from the main menu, through the tabs, the store dialog and
// the buy-currency panel, and back after a restart.
#include <string>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Text.h"

namespace VarnelTest
{
namespace
{

// Each test walks from the main menu to the shop with OpenShop, then finds objects by name, taps
// them and compares the text on screen. Names such as Buy repeat from row to row, so those go
// through Child, which searches under one parent. Calling StartGame again stands for closing and
// restarting the game, and what a balance shows afterwards has come through the save.
class ShopScenarioTest : public ScreenFixture
{
protected:
    // Returns void because gtest's ASSERT macros leave the function with a plain return.
    void OpenShop()
    {
        Step(5);
        Tap(Named("Shop Button"));
        for (int i = 0; i < 600 && !Engine::GameObject::Find("Shop Title"); ++i)
        {
            Step();
        }
        ASSERT_NE(Engine::GameObject::Find("Shop Title"), nullptr) << "the shop scene loaded";
        Step(30); // the store initialises
    }
    // Looks at direct children only and takes the first match. A miss is recorded as a failure,
    // yet a new object is returned so that the reference stays valid.
    static Engine::GameObject& Child(const char* parent, const char* name)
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
    static std::string TextOf(const char* name)
    {
        return Named(name).GetComponent<Engine::Text>()->GetText();
    }
    static bool PanelShown(const char* name)
    {
        return Named(name).GetComponent<Engine::AnimatedPanel>()->IsShown();
    }
};

TEST_F(ShopScenarioTest, ACoinPackBoughtThroughTheStoreDialogIsKeptAfterARestart)
{
    EXPECT_EQ(TextOf("Coins Balance"), "1,000");
    OpenShop();
    EXPECT_TRUE(Shown("BOOSTERS Content"));
    EXPECT_FALSE(Shown("COINS & GEMS Content"));
    Tap(Named("COINS & GEMS Tab"));
    EXPECT_TRUE(Shown("COINS & GEMS Content"));
    EXPECT_FALSE(Shown("BOOSTERS Content"));

    Tap(Child("Pack coins_small", "Buy"));
    ASSERT_TRUE(Shown("Store Dialog Panel"));
    EXPECT_EQ(TextOf("Message"), "Buy Sack of coins\nfor $0.99?");
    Tap(Named("Store Cancel"));
    Step(30);
    EXPECT_FALSE(Shown("Store Dialog Panel"));
    EXPECT_EQ(TextOf("Coins Balance"), "1,000");

    Tap(Child("Pack coins_small", "Buy"));
    Tap(Named("Store Buy"));
    Step(30);
    // The cancelled attempt left 1,000 untouched; this one adds the pack's 2,000.
    EXPECT_EQ(TextOf("Coins Balance"), "3,000");

    StartGame();
    Step(30);
    EXPECT_EQ(TextOf("Coins Balance"), "3,000");
}

TEST_F(ShopScenarioTest, APackPaidAsTheGameClosesIsHandedOutOnceTheNextStartHasReadTheSave)
{
    OpenShop();
    Tap(Named("COINS & GEMS Tab"));
    Tap(Child("Pack gems_small", "Buy"));
    // No frames are stepped after this tap, unlike in the test above, so the restart follows the
    // payment at once.
    Tap(Named("Store Buy"));
    // The next start reads its save slowly, so the store's answer comes before the save.
    m_Host.service.delay[FakeSavedGameService::Call::Read] = 1.0;
    StartGame();
    Step(90);
    EXPECT_EQ(TextOf("Gems Balance"), "30");
    // A second restart would show 60 if the same payment were handed out again.
    StartGame();
    Step(30);
    EXPECT_EQ(TextOf("Gems Balance"), "30") << "handed out once";
}

TEST_F(ShopScenarioTest, BoostersGetDearerUntilTheCoinsRunOutAndTheCoinPanelOpens)
{
    OpenShop();
    Engine::GameObject& buy = Child("Booster repair", "Buy");
    // Each purchase raises the price by 25. The first three cost 250 + 275 + 300 = 825 and leave
    // 175 of the 1,000 coins, so the fourth tap, at 325, buys nothing and opens the coin panel.
    const std::string prices[] = {"250 COINS", "275 COINS", "300 COINS", "325 COINS"};
    for (const std::string& price : prices)
    {
        EXPECT_EQ(Child("Booster repair", "Cost").GetComponent<Engine::Text>()->GetText(), price);
        Tap(buy);
    }
    EXPECT_EQ(TextOf("Coins Balance"), "175") << "the fourth was too dear";
    EXPECT_EQ(Child("Booster repair", "Count").GetComponent<Engine::Text>()->GetText(), "x3");
    Step(30);
    EXPECT_TRUE(PanelShown("Buy Coins Panel"));
    EXPECT_FALSE(PanelShown("Buy Gems Panel"));
}

} // namespace
} // namespace VarnelTest
