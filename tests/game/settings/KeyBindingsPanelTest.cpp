/*
 * Checks how the settings screen shows and changes the keys for flight actions. A test opens the
 * real screen, starts a rebind on the panel and presses a key through the input system. It then
 * compares the text shown, the live binding and the stored preference.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "content/scenes/SettingsScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/settings/KeyBindingsPanel.h"

using namespace Varnel;
using Engine::Key;
using Engine::KeyBindings;
using Action = KeyBindings::Action;

namespace
{

// The flight keys' rows of the real settings screen, over freshly loaded settings.
class KeyBindingsPanelTest : public VarnelTest::SettingsFixture
{
protected:
    // Settings are loaded before the screen is built, so a preference must be stored before this
    // call for the panel to show it.
    KeyBindingsPanel& Open()
    {
        manager.SceneAwake();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        m_Root = Content::SettingsScreen::Build(*canvas, &manager).root;
        return *m_Root->GetComponent<KeyBindingsPanel>();
    }
    // Gives the press and the release a frame each, so the panel sees the key go down and a later
    // press counts as new.
    static void Press(Key key)
    {
        Engine::Input::KeyDown(key);
        Engine::Input::Update(1.0f / 60.0f);
        Frame();
        Engine::Input::KeyUp(key);
        Engine::Input::Update(1.0f / 60.0f);
        Frame();
    }
    // The texts are indexed by the action's number, so their order in the panel must follow the
    // enum.
    static std::string Shown(const KeyBindingsPanel& panel, Action action)
    {
        return panel.keyTexts[static_cast<std::size_t>(action)]->GetText();
    }

    Engine::GameObject* m_Root = nullptr;
};

TEST_F(KeyBindingsPanelTest, TheSettingsReadTheStoredKeysAndShowThem)
{
    Engine::Preferences::SetString(KeyBindings::PreferenceKey(Action::Fire), "F");
    KeyBindingsPanel& panel = Open();
    EXPECT_EQ(KeyBindings::Get(Action::Fire), Key::F);
    EXPECT_EQ(Shown(panel, Action::Fire), "F");
    EXPECT_EQ(Shown(panel, Action::SteerLeft), "A");
}

TEST_F(KeyBindingsPanelTest, AGamepadButtonIsRefusedAndClosingTheScreenGivesTheWaitUp)
{
    KeyBindingsPanel& panel = Open();
    panel.BeginRebind(Action::SteerLeft);
    Press(Key::GamepadX);
    EXPECT_FALSE(panel.Listening());
    EXPECT_EQ(Shown(panel, Action::SteerLeft), "A");
    EXPECT_EQ(panel.message->GetText(), "THE GAMEPAD HAS ITS OWN CONTROLS");

    panel.BeginRebind(Action::SteerLeft);
    // Hiding the screen ends the wait for a key. The J pressed afterwards binds nothing, and
    // showing the screen again brings back "A" with the earlier message cleared.
    m_Root->SetActive(false);
    EXPECT_FALSE(Engine::Input::CapturingKey()) << "no key is swallowed after the screen closed";
    Press(Key::J);
    EXPECT_EQ(KeyBindings::Get(Action::SteerLeft), Key::A);
    m_Root->SetActive(true);
    EXPECT_EQ(Shown(panel, Action::SteerLeft), "A");
    EXPECT_EQ(panel.message->GetText(), "");
}

TEST_F(KeyBindingsPanelTest, ANewKeyIsWrittenToThePreferencesFileAtOnce)
{
    KeyBindingsPanel& panel = Open();
    panel.BeginRebind(Action::SteerRight);
    Press(Key::L);
    EXPECT_EQ(Shown(panel, Action::SteerRight), "L");
    // Loading again replaces what is in memory, so "L" survives only if the rebind had already
    // written the file.
    Engine::Preferences::Load(); // what is on disk
    EXPECT_EQ(Engine::Preferences::GetString(KeyBindings::PreferenceKey(Action::SteerRight)), "L");
}

} // namespace
