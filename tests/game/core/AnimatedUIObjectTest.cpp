/*
 * Checks panels that slide in and out: hiding clears the animator's bool at once and switches the
 * object off only when the hide delay is over. The set-up builds one shown panel and counts how
 * often it reports being invisible. Tests then show, hide or switch it, let frames pass, and
 * compare the animator, the object's active state and that count. Groups of panels and the static
 * helper for panels with or without animation follow at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/AnimatedPanel.h"
#include "game/core/AnimatedUIGroup.h"
#include "game/core/AnimatedUIObject.h"
#include "game/core/GameManager.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::AnimatedUIObject;

// A shown panel with the default hide delay (1 real second), counting its OnInvisible.
class AnimatedUIObjectTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Panel = Engine::GameObject::Create("Panel");
        m_Animator = &m_Panel->AddConfigured<Engine::AnimatedPanel>([](Engine::AnimatedPanel& p)
                                                                    { p.parameterName = "Visible"; });
        // The animation variable's name is left at its default, which has to match the panel's
        // parameter name set above.
        m_Animated = &m_Panel->AddConfigured<AnimatedUIObject>([this](AnimatedUIObject& a)
                                                               { a.animator = m_Animator; });
        m_Animated->OnInvisible.Add([this] { ++m_Invisible; });
        Frame();
        // Every test starts from a shown panel, because hiding acts only on an active one.
        m_Animated->ToggleVisibility(true);
    }
    void TearDown() override
    {
        // The pause is static state and outlives the test, so it is lifted here in case a test
        // left the game paused.
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }
    bool Visible() const { return m_Animator->GetBool("Visible"); }

    Engine::GameObject* m_Panel = nullptr;
    Engine::AnimatedPanel* m_Animator = nullptr;
    AnimatedUIObject* m_Animated = nullptr;
    int m_Invisible = 0;
};

TEST_F(AnimatedUIObjectTest, HidingClearsTheBoolAtOnceAndSwitchesThePanelOffOneRealSecondLaterEvenPaused)
{
    Varnel::GameManager::SetGamePaused(true);
    m_Animated->ToggleVisibility(false);
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(m_Animated->State());
    // 59 frames are 0.98 s and 61 are 1.02 s, so the switch-off has to fall at one second although
    // the game is paused.
    Frames(59);
    EXPECT_TRUE(m_Panel->ActiveSelf()) << "the hide animation is still playing";
    EXPECT_EQ(m_Invisible, 0);
    Frames(2);
    EXPECT_FALSE(m_Panel->ActiveSelf());
    EXPECT_EQ(m_Invisible, 1);
    // Two more seconds show that the announcement is not repeated.
    Frames(120);
    EXPECT_EQ(m_Invisible, 1);
}

// Shows that a pending hide is dropped by a new show request: the hide would have been due 30
// frames after it, and 120 pass without any effect. The second half covers an object that is
// already off.
TEST_F(AnimatedUIObjectTest, HidingAnInactivePanelChangesNothingAndShowingAgainStopsAPendingHide)
{
    m_Animated->ToggleVisibility(false);
    Frames(30);
    m_Animated->ToggleVisibility(true);
    Frames(120);
    EXPECT_TRUE(m_Panel->ActiveSelf()) << "shown again before the delay ran out";
    EXPECT_TRUE(Visible());
    EXPECT_EQ(m_Invisible, 0);

    // Switches the object off directly, with no animation or delay, and so announces it
    // immediately.
    m_Animated->ToggleActive(false);
    EXPECT_EQ(m_Invisible, 1);
    m_Animated->ToggleVisibility(false);
    EXPECT_TRUE(Visible()) << "an inactive panel's animator is not touched";
    Frames(120);
    EXPECT_EQ(m_Invisible, 1) << "nothing was hidden, so nothing is announced";
    m_Animated->ToggleActive(); // back in line with the last request: hidden
    EXPECT_FALSE(m_Panel->ActiveSelf());
}

// With disableIfInactive off, hiding only plays the animation: the object stays on and OnInvisible
// is not raised, even after twice the delay.
TEST_F(AnimatedUIObjectTest, APanelKeptActiveAfterHidingAndAGroupShowsAllItsPanels)
{
    m_Animated->disableIfInactive = false;
    m_Animated->ToggleVisibility(false);
    Frames(120);
    EXPECT_TRUE(m_Panel->ActiveSelf());
    EXPECT_EQ(m_Invisible, 0);

    Engine::GameObject* other = Engine::GameObject::Create("Other");
    auto& otherAnimator = other->AddComponent<Engine::AnimatedPanel>();
    auto& otherAnimated = other->AddConfigured<AnimatedUIObject>(
        [&](AnimatedUIObject& a)
        {
            a.animator = &otherAnimator;
            a.animationVariableName = otherAnimator.parameterName;
        });
    // The second panel starts switched off, so the group has to activate it as well as set its
    // bool.
    other->SetActive(false);
    auto& group = Engine::GameObject::Create("Group")->AddConfigured<Varnel::AnimatedUIGroup>(
        [&](Varnel::AnimatedUIGroup& g) {
            g.objects = {m_Animated, &otherAnimated};
        });
    group.ToggleVisibility(true);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_TRUE(otherAnimator.IsShown());
}

// With an AnimatedUIObject present, hiding goes through the animation and the object stays on for
// now. Without one there is nothing to wait for, and the object is switched off immediately.
TEST_F(AnimatedUIObjectTest, SetShownSlidesAnAnimatedPanelAndSwitchesAPlainOne)
{
    AnimatedUIObject::SetShown(m_Panel, false);
    EXPECT_TRUE(m_Panel->ActiveSelf()) << "sliding away first";
    EXPECT_FALSE(Visible());
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    AnimatedUIObject::SetShown(plain, false);
    EXPECT_FALSE(plain->ActiveSelf());
    AnimatedUIObject::SetShown(nullptr, true); // ignored
}

} // namespace
} // namespace VarnelTest
