/*
 * Checks how the UIManager switches between its two buy-currency panels and how its single
 * instance comes and goes. SetUp puts the manager on a root object with one child per panel, and
 * ShowBuyCurrencyPanel is then driven through a series of currencies. The instance test adds a
 * second manager and later destroys the first, with a frame after each change before the result is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/AnimatedPanel.h"
#include "game/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::UIManager;
using Varnel::Data::PurchaseUnitKind;

// The scene's interface root with its two buy-currency panels, both hidden.
class UIManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("UI");
        m_Gems = &Engine::GameObject::Create("Buy Gems", root)->AddComponent<Engine::AnimatedPanel>();
        m_Coins = &Engine::GameObject::Create("Buy Coins", root)->AddComponent<Engine::AnimatedPanel>();
        m_Manager = &root->AddConfigured<UIManager>(
            [this](UIManager& ui)
            {
                ui.buyGemsPanel = m_Gems;
                ui.buyCoinsPanel = m_Coins;
            });
        Frame();
    }
    Engine::AnimatedPanel* m_Gems = nullptr;
    Engine::AnimatedPanel* m_Coins = nullptr;
    UIManager* m_Manager = nullptr;
};

TEST_F(UIManagerTest, TheShopOfTheMissingCurrencyOpensAndTheOtherCloses)
{
    struct Step
    {
        PurchaseUnitKind unit;
        bool gems;
        bool coins;
    };
    // The steps run on the same panels without a reset, so each one also tests the change from the
    // state before it: Gems after Coins has to close the coins panel, and Money has to close the
    // gems panel left open by the step before.
    const Step steps[] = {
        {PurchaseUnitKind::Coins, false, true},  {PurchaseUnitKind::Gems, true, false},
        {PurchaseUnitKind::Money, false, false}, // no shop sells real money
        {PurchaseUnitKind::Gems, true, false},   {PurchaseUnitKind::Ad, false, false},
    };
    for (const Step& step : steps)
    {
        m_Manager->ShowBuyCurrencyPanel(step.unit);
        EXPECT_EQ(m_Gems->IsShown(), step.gems) << static_cast<int>(step.unit);
        EXPECT_EQ(m_Coins->IsShown(), step.coins) << static_cast<int>(step.unit);
    }
}

TEST_F(UIManagerTest, OneRootPerSceneAndNoneOnceItIsGone)
{
    EXPECT_EQ(UIManager::Instance(), m_Manager);
    // A handle is used because this object is expected to disappear: it then tests false, where a
    // raw pointer would dangle.
    const Engine::Handle<Engine::GameObject> second = Engine::GameObject::Create("Second UI");
    second->AddComponent<UIManager>();
    Frame();
    EXPECT_FALSE(second) << "the second root removes its object";
    EXPECT_EQ(UIManager::Instance(), m_Manager);
    Engine::GameObject::Destroy(&m_Manager->GetGameObject());
    // From here on m_Manager points to a destroyed component and must not be used.
    Frame();
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

} // namespace
} // namespace VarnelTest
