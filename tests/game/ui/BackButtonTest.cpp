/*
 * Simulated presses of the Escape key are sent to stacked panels, and the tests record which back
 * button reacts. Panel builds the stack, each back button logs its panel's name into m_Pressed,
 * and PressBack drives one complete press. The tests expect one press to reach at most the panel
 * on top at that moment, with canvas order counting before build order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "game/player/InputController.h"
#include "game/ui/BackButton.h"
#include "tests/engine/ui/UiFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::BackButton;

// A screen with an input controller; panels with back buttons are stacked on it by hand.
class BackButtonTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Engine::GameObject::Create("Input")->AddComponent<Varnel::InputController>();
        m_Canvas = MakeCanvas();
        Frame();
    }

    // A full-screen panel, with a back button that logs its name when `withBack`.
    Engine::GameObject* Panel(const std::string& name, bool withBack, Engine::GameObject* parent = nullptr)
    {
        Engine::GameObject* panel =
            MakePanel(name, parent ? parent : m_Canvas, {0.5f, 0.5f}, {720.0f, 1280.0f});
        if (withBack)
        {
            Engine::GameObject* back = MakePanel(name + " Back", panel, {0.0f, 1.0f}, {110.0f, 90.0f});
            // The name is captured by value because the handler runs long after this call has
            // returned.
            back->AddComponent<Engine::Button>().onClick.Add([this, name] { m_Pressed.push_back(name); });
            back->AddComponent<BackButton>();
        }
        Frame(); // the back button registers at its start
        return panel;
    }
    // The key is released and run through frames of its own, so that a second call counts as a new
    // press and not as a key still held down.
    void PressBack()
    {
        Engine::Input::KeyDown(Engine::Key::Escape);
        InputFrame();
        Frame();
        Engine::Input::KeyUp(Engine::Key::Escape);
        InputFrame();
        Frame();
    }

    Engine::GameObject* m_Canvas = nullptr;
    std::vector<std::string> m_Pressed;
};

TEST_F(BackButtonTest, TheBackKeyPressesOnlyTheBackButtonOfThePanelOnTop)
{
    Panel("World List", true);
    Engine::GameObject* settings = Panel("Settings", true);
    PressBack();
    EXPECT_EQ(m_Pressed, std::vector<std::string>{"Settings"});

    // Once the upper panel is inactive, the one below is on top again and answers the next press.
    settings->SetActive(false);
    PressBack();
    EXPECT_EQ(m_Pressed, (std::vector<std::string>{"Settings", "World List"}));
}

TEST_F(BackButtonTest, AButtonThatClosesItsPanelDoesNotPassTheSamePressOnToThePanelBelow)
{
    Panel("World List", true);
    Engine::GameObject* settings = Panel("Settings", true);
    // Closing the panel puts the world list on top while the press is still being handled. Its
    // button must not react to the same press, so the log has to hold one name.
    settings->GetComponentInChildren<Engine::Button>()->onClick.Add([settings]
                                                                    { settings->SetActive(false); });
    PressBack();
    EXPECT_EQ(m_Pressed, std::vector<std::string>{"Settings"});
}

TEST_F(BackButtonTest, APanelWithoutABackButtonCoversTheOnesBelowAndAHiddenPanelCoversNothing)
{
    Panel("Pause", true);
    Engine::GameObject* loading = Panel("Loading", false);
    PressBack();
    EXPECT_TRUE(m_Pressed.empty()) << "the loading panel is on top";
    EXPECT_EQ(BackButton::Topmost(), nullptr);

    // The panel stays active but starts out faded, which shows that visibility counts for covering
    // and not just the active flag.
    loading->AddConfigured<Engine::AnimatedPanel>([](Engine::AnimatedPanel& p) { p.startShown = false; });
    Frame();
    PressBack();
    EXPECT_EQ(m_Pressed, std::vector<std::string>{"Pause"}) << "a faded-out panel takes no taps, nor the key";
}

TEST_F(BackButtonTest, ACanvasDrawnAboveComesFirstAndItsPressIsTheOnlyOne)
{
    Engine::GameObject* top = MakeCanvas("Top Canvas", 5);
    Engine::GameObject* dialog = Panel("Dialog", true, top);
    // The dialog hides itself during the press, which would leave the menu on top for whatever
    // handles the key next.
    dialog->GetComponentInChildren<Engine::Button>()->onClick.Add([dialog] { dialog->SetActive(false); });
    Panel("Menu", true); // built later, on a canvas below; its button hears the key after the dialog's
    PressBack();
    EXPECT_EQ(m_Pressed, std::vector<std::string>{"Dialog"});
}

} // namespace
} // namespace VarnelTest
