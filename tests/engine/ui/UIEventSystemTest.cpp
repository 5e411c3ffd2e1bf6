/*
 * Checks how pointer input finds its way to UI elements: what lies on top, what lets a click
 * through, and what a button does with it. Simulated mouse or touch input is processed by
 * InputFrame, the topmost graphic that catches the pointer is picked, and the hit climbs to a
 * parent button if the graphic has none itself. Clicks are counted in local variables of the test.
 * InputFrame handles input, whereas tints and panel animations need Frame or Frames to advance.
 * Positions are window pixels with y down, in a 720 x 1280 window.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/TapGestureRecognizer.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace
{

using Engine::Button;
using Engine::UIEventSystem;

class UIEventSystemTest : public VarnelTest::UiFixture
{
protected:
    // The counter is captured by reference, so it must live as long as the button can still be
    // clicked.
    static Button& AddButton(Engine::GameObject* object, int& clicks)
    {
        auto& button = object->AddComponent<Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }
};

// The normal use: a button on a canvas, clicked with the mouse.
TEST_F(UIEventSystemTest, ClickOnButtonRaisesOnClickOnce)
{
    Engine::GameObject* canvas = MakeCanvas();
    int clicks = 0;
    AddButton(MakePanel("Play", canvas, {0.5f, 0.5f}, {200.0f, 80.0f}), clicks);

    Click({360.0f, 640.0f});

    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, TopmostElementGetsThePointer)
{
    // Two canvases overlap; within a canvas the later sibling is drawn on top.
    Engine::GameObject* hud = MakeCanvas("Hud", 0);
    Engine::GameObject* popups = MakeCanvas("Popups", 5);
    int lower = 0;
    int upper = 0;
    int popup = 0;
    // Lower covers 210 to 510 across and Upper 310 to 410, both centred on y = 640, so x = 250 is
    // over Lower alone. The card fills the bottom 200 pixels, from y = 1080 down.
    AddButton(MakePanel("Lower", hud, {0.5f, 0.5f}, {300.0f, 300.0f}), lower);
    AddButton(MakePanel("Upper", hud, {0.5f, 0.5f}, {100.0f, 100.0f}), upper);
    Engine::GameObject* card = MakePanel("Card", popups, {0.5f, 0.0f}, {720.0f, 200.0f});
    AddButton(card, popup);

    Click({360.0f, 640.0f});  // both hud buttons are here; Upper is later
    Click({250.0f, 640.0f});  // only Lower
    Click({360.0f, 1200.0f}); // the popup card, even though the hud canvas was made first
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(popup, 1);

    // A graphic that does not catch the pointer lets the click through.
    card->GetComponent<Engine::Image>()->raycastTarget = false;
    Click({360.0f, 1200.0f});
    EXPECT_EQ(popup, 1);
    // The hud has nothing at this height, so once the card's image is skipped no hit remains.
    EXPECT_EQ(UIEventSystem::Instance().Raycast({360.0f, 1200.0f}), nullptr);
}

TEST_F(UIEventSystemTest, ClickOnLabelInsideButtonReachesTheButton)
{
    Engine::GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Engine::GameObject* button = MakePanel("Button", canvas, {0.5f, 0.5f}, {200.0f, 80.0f});
    AddButton(button, clicks);
    Engine::GameObject* label = MakeRect("Label", button, {0.5f, 0.5f}, {200.0f, 80.0f});
    label->AddComponent<Engine::Text>().SetText("PLAY");
    // An icon with its own image, child of the button: a hit on it bubbles up.
    MakePanel("Icon", button, {0.0f, 0.5f}, {40.0f, 40.0f});

    // The label covers the whole button and the icon lies on its left end, from 260 to 300.
    // Neither has a button of its own, so both clicks count for the parent.
    Click({360.0f, 640.0f});
    Click({262.0f, 640.0f});

    EXPECT_EQ(clicks, 2);
}

TEST_F(UIEventSystemTest, ReleaseAwayFromTheButtonIsNoClick)
{
    Engine::GameObject* canvas = MakeCanvas();
    int clicks = 0;
    AddButton(MakePanel("Button", canvas, {0.5f, 0.5f}, {200.0f, 80.0f}), clicks);

    Engine::Input::MouseDown({360.0f, 640.0f});
    InputFrame();
    // The button ends at y = 680. The move gets its own frame, so the pointer is seen leaving
    // before the release arrives.
    Engine::Input::MouseMove({360.0f, 900.0f});
    InputFrame();
    Engine::Input::MouseUp({360.0f, 900.0f});
    InputFrame();

    EXPECT_EQ(clicks, 0);
}

TEST_F(UIEventSystemTest, ButtonShowsHoverPressedAndDisabledLooks)
{
    Engine::GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Engine::GameObject* object = MakePanel("Button", canvas, {0.5f, 0.5f}, {200.0f, 80.0f});
    Button& button = AddButton(object, clicks);
    // The looks need different colours, or the tint check below could not tell them apart.
    button.highlightedColor = Engine::Color::Yellow();
    button.pressedColor = Engine::Color::Red();
    using State = Engine::Selectable::SelectionState;
    auto* image = object->GetComponent<Engine::Image>();
    // Not white on purpose: times the red tint it gives (0.5 * 1, 0.5 * 0, 1 * 0, 1), which
    // differs from both the colour and the tint.
    image->color = Engine::Color(0.5f, 0.5f, 1.0f, 1.0f);

    EXPECT_EQ(button.CurrentState(), State::Normal);
    Engine::Input::MouseMove({360.0f, 640.0f});
    InputFrame();
    EXPECT_EQ(button.CurrentState(), State::Highlighted);
    Engine::Input::MouseDown({360.0f, 640.0f});
    InputFrame();
    EXPECT_EQ(button.CurrentState(), State::Pressed);
    Frame(); // looks are applied after the frame's updates
    EXPECT_EQ(image->tint, Engine::Color::Red());
    // The authored colour stays; the drawn colour is colour times tint.
    EXPECT_EQ(image->DrawColor(), Engine::Color(0.5f, 0.0f, 0.0f, 1.0f));
    // Release and move fall into one frame. The pointer ends up outside, so the button goes
    // straight back to Normal and not to Highlighted.
    Engine::Input::MouseUp({360.0f, 640.0f});
    Engine::Input::MouseMove({10.0f, 10.0f});
    InputFrame();
    EXPECT_EQ(button.CurrentState(), State::Normal);

    button.interactable = false;
    // The state is right as soon as the flag changes; the tint follows with the next Frame.
    EXPECT_EQ(button.CurrentState(), State::Disabled);
    Frame();
    EXPECT_EQ(image->tint, button.disabledColor);
}

TEST_F(UIEventSystemTest, NonInteractableButtonBlocksButDoesNotClick)
{
    Engine::GameObject* canvas = MakeCanvas();
    int below = 0;
    int clicks = 0;
    AddButton(MakePanel("Below", canvas, {0.5f, 0.5f}, {400.0f, 400.0f}), below);
    Engine::GameObject* object = MakePanel("Button", canvas, {0.5f, 0.5f}, {200.0f, 80.0f});
    Button& button = AddButton(object, clicks);
    button.interactable = false;

    Click({360.0f, 640.0f});
    // Both counters stay at 0: a disabled button does not click, but it still catches the pointer
    // and shields the button behind it.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 0);

    // A CanvasGroup above can lock the button as well, and Press() obeys it too.
    button.interactable = true;
    // The button's own flag is true again, so the group on its ancestor is the one thing that
    // locks it now.
    canvas->AddComponent<Engine::CanvasGroup>().interactable = false;
    Click({360.0f, 640.0f});
    button.Press();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIEventSystemTest, ButtonDisabledDuringPressIsNotClickedAndNotTouchedAfterwards)
{
    Engine::GameObject* canvas = MakeCanvas();
    int clicks = 0;
    Engine::GameObject* object = MakePanel("Button", canvas, {0.5f, 0.5f}, {200.0f, 80.0f});
    AddButton(object, clicks);

    // The touch is left down, so the button is the pressed element when it is switched off and
    // destroyed. The event system has to let go of it before the release comes.
    Engine::Input::TouchDown(1, {360.0f, 640.0f});
    InputFrame();
    object->SetActive(false);
    Engine::GameObject::Destroy(object);
    Frame(); // the button is gone for good
    Engine::Input::TouchUp(1, {360.0f, 640.0f});
    InputFrame(); // must not reach the destroyed button (ASan would tell)

    EXPECT_EQ(clicks, 0);
}

TEST_F(UIEventSystemTest, TapOnUiDoesNotReachTheGestures)
{
    Engine::GameObject* canvas = MakeCanvas();
    int clicks = 0;
    AddButton(MakePanel("Pause", canvas, {1.0f, 1.0f}, {100.0f, 100.0f}), clicks);
    Engine::TapGestureRecognizer tap;
    int taps = 0;
    // The listener is told of other states as well, so it adds 1 for Ended alone and 0 for the
    // rest.
    tap.StateUpdated.Add([&](const Engine::GestureRecognizer& g)
                         { taps += g.State() == Engine::GestureState::Ended; });
    Engine::GestureDispatcher::Instance().AddGesture(tap);

    // The button takes the top right 100 x 100 pixels, from x = 620 on, and this is its centre.
    FingerTap(1, {670.0f, 50.0f}); // on the pause button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(taps, 0);
    // The answer is about the last press and still holds after the finger has been lifted; the
    // next press replaces it.
    EXPECT_TRUE(UIEventSystem::Instance().LastPointerDownOverUi());

    FingerTap(2, {360.0f, 640.0f}); // on the open sky
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(UIEventSystem::Instance().LastPointerDownOverUi());
    // The dispatcher is a singleton and the recogniser a local, so it is taken out before it goes
    // out of scope.
    Engine::GestureDispatcher::Instance().RemoveGesture(tap);
}

TEST_F(UIEventSystemTest, AnimatedPanelFadesInRealTimeWhilePausedAndBlocksOnlyWhenShown)
{
    Engine::GameObject* canvas = MakeCanvas();
    int behind = 0;
    // Fills the window, so a click that the panel lets through lands here and shows up in the
    // count.
    AddButton(MakePanel("Behind", canvas, {0.5f, 0.5f}, {720.0f, 1280.0f}), behind);
    Engine::GameObject* object = MakePanel("Shop", canvas, {0.5f, 0.5f}, {600.0f, 800.0f});
    auto& panel =
        object->AddConfigured<Engine::AnimatedPanel>([](Engine::AnimatedPanel& p) { p.duration = 0.2f; });
    auto* image = object->GetComponent<Engine::Image>();

    Click({360.0f, 640.0f});
    EXPECT_EQ(behind, 1) << "a hidden panel lets clicks through";
    EXPECT_EQ(image->DrawColor().a, 0.0f);

    // Game time stands still from here on, so the panel can progress only if it runs on real time.
    Engine::Time::SetTimeScale(0.0f);
    panel.SetBool("Show", true);
    // The bounds are loose around 0.1 / 0.2 = 0.5, so the check does not hang on how the first
    // frame is counted.
    Frames(6, 1.0 / 60.0); // 0.1 s: half way
    EXPECT_GT(panel.Progress(), 0.4f);
    EXPECT_LT(panel.Progress(), 0.6f);
    EXPECT_LT(object->GetTransform().LocalScale().x, 1.0f);
    // Thirteen frames make about 0.217 s, past the duration of 0.2 s. Progress has to stop at
    // exactly 1, which is why the checks use equality.
    Frames(7, 1.0 / 60.0);
    EXPECT_EQ(panel.Progress(), 1.0f);
    EXPECT_EQ(image->DrawColor().a, 1.0f);
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1.0f);

    Click({360.0f, 640.0f});
    EXPECT_EQ(behind, 1) << "a shown panel catches the click";

    // The click follows at once, before the fade-out has had time to run, so blocking must depend
    // on whether the panel is meant to be shown and not on how visible it still is.
    panel.Hide();
    Click({360.0f, 640.0f});
    EXPECT_EQ(behind, 2) << "a hiding panel stops catching at once";
}

} // namespace
