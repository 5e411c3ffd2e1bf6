// The whole game with keys and a gamepad only: no touch, no mouse.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "ScreenFixture.h"
#include "engine/core/Preferences.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "game/core/SceneNames.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"
#include "platform/remote/RemoteSettings.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"

namespace VarnelTest
{
namespace
{

using Engine::FocusNavigator;
using Engine::Key;
using Engine::Selectable;

class KeyboardPlayTest : public ScreenFixture
{
protected:
    // Screens opened one after another would bring an advert between them now and then,
    // over the screen under test: none here (the advert's own controls are tested with it).
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_RemoteFile = std::filesystem::temp_directory_path() /
                       ("varnel-keyboard-remote-" + std::to_string(::getpid()) + ".json");
        std::ofstream(m_RemoteFile) << R"({"adsShowFrequencyAdditional": 1000})";
        Platform::RemoteSettings::Instance().SetFile(m_RemoteFile);
        Platform::RemoteSettings::Instance().Refresh();
    }
    void TearDown() override
    {
        Platform::RemoteSettings::Instance().SetFile({});
        std::filesystem::remove(m_RemoteFile);
        Platform::RemoteSettings::Instance().Refresh();
        Varnel::RemoteSettingsManager::ResetToDefaults();
        ScreenFixture::TearDown();
    }
    std::filesystem::path m_RemoteFile;
    // The scene as a player first sees it. The menu comes with a fresh read of the save,
    // as at a start: loaded on its own here, with no games services to sign in silently,
    // it would show the sign-in screen.
    void Open(const std::string& scene)
    {
        if (scene == Varnel::SceneNamesExtension::ToValueString(Varnel::SceneNames::MainMenu))
        {
            StartGame();
        }
        else
        {
            ASSERT_TRUE(Engine::SceneManager::LoadScene(scene));
        }
        Step(30);
    }
    static std::string Focused()
    {
        const Selectable* focused = FocusNavigator::Instance().Focused();
        return focused ? focused->GetGameObject().Name() : "none";
    }
    static std::string Describe(const Selectable* selectable)
    {
        if (!selectable)
        {
            return "nothing";
        }
        const glm::vec2 at = selectable->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        return selectable->GetGameObject().Name() + " at " + std::to_string(static_cast<int>(at.x)) + "," +
               std::to_string(static_cast<int>(at.y));
    }
    static std::set<std::string> Names(const std::vector<Selectable*>& selectables)
    {
        std::set<std::string> names;
        for (const Selectable* selectable : selectables)
        {
            names.insert(Describe(selectable));
        }
        return names;
    }
    // The key a flight action's row of the settings shows.
    static std::string KeyShown(const std::string& action)
    {
        for (const Engine::Text* text : Named("Key " + action).GetComponentsInChildren<Engine::Text>())
        {
            if (text->GetGameObject().Name() == "Key")
            {
                return text->GetText();
            }
        }
        return "<none>";
    }
    static std::string MessageShown() { return Named("Key Message").GetComponent<Engine::Text>()->GetText(); }

    // What a tap can press now: every control whose centre, hit-tested as a tap is, lands
    // on it. An answer independent of the focus's own idea of the top layer.
    static std::vector<Selectable*> TapReachable()
    {
        std::vector<Selectable*> reachable;
        for (Selectable* selectable : Engine::GameObject::FindObjectsOfType<Selectable>())
        {
            if (!selectable->IsInteractable() || !selectable->navigable)
            {
                continue;
            }
            const glm::vec2 centre = selectable->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
            const Engine::Graphic* hit = Engine::UIEventSystem::Instance().Raycast(centre);
            if (hit && hit->GetGameObject().GetComponentInParent<Selectable>() == selectable)
            {
                reachable.push_back(selectable);
            }
        }
        return reachable;
    }
    // Tab from the first control until the focus comes back round.
    static std::vector<Selectable*> TabCycle()
    {
        std::vector<Selectable*> seen;
        Press(Key::Tab);
        Selectable* first = FocusNavigator::Instance().Focused();
        for (Selectable* at = first; at && seen.size() < 200;)
        {
            seen.push_back(at);
            Press(Key::Tab);
            at = FocusNavigator::Instance().Focused();
            if (at == first)
            {
                break;
            }
        }
        return seen;
    }
    // Everything the arrows reach from the focused control, trying each way from each.
    static std::vector<Selectable*> ArrowReach()
    {
        FocusNavigator& focus = FocusNavigator::Instance();
        std::vector<Selectable*> reached{focus.Focused()};
        for (std::size_t i = 0; i < reached.size(); ++i)
        {
            for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right})
            {
                focus.Focus(reached[i]);
                // A slider keeps left and right for its value: step off it up or down first.
                Press(key);
                Selectable* now = focus.Focused();
                if (now && std::find(reached.begin(), reached.end(), now) == reached.end())
                {
                    reached.push_back(now);
                }
            }
        }
        return reached;
    }
};

// Every scene opens on a screen with controls: the menus, the hangar, the shop and each
// mission's briefing. Whatever a tap can press there, Tab reaches, and so do the arrows.
TEST_F(KeyboardPlayTest, OnEveryScreenTabAndTheArrowsReachEveryControlATapCan)
{
    struct Screen
    {
        std::string name;
        std::string scene;
        std::vector<const char*> open{}; // buttons tapped in turn to open a panel over the scene
    };
    std::vector<Screen> screens;
    for (int i = 0; i <= static_cast<int>(Varnel::SceneNames::Shop); ++i)
    {
        const auto tag = static_cast<Varnel::SceneNames>(i);
        screens.push_back(
            {Varnel::SceneNamesExtension::Name(tag), Varnel::SceneNamesExtension::ToValueString(tag)});
    }
    const std::string menu = Varnel::SceneNamesExtension::ToValueString(Varnel::SceneNames::MainMenu);
    const std::string shop = Varnel::SceneNamesExtension::ToValueString(Varnel::SceneNames::Shop);
    screens.push_back({"World List", menu, {"Selected Level"}});
    screens.push_back({"Settings", menu, {"Settings Button"}});
    screens.push_back({"Coin Packs", shop, {"COINS & GEMS Tab"}});
    screens.push_back({"Pause",
                       Varnel::SceneNamesExtension::ToValueString(Varnel::SceneNames::AquaCombat),
                       {"Briefing Start", "Pause Button"}});
    screens.push_back({"Store Dialog", shop, {"COINS & GEMS Tab", "Buy"}});

    for (const Screen& screen : screens)
    {
        SCOPED_TRACE(screen.name);
        Open(screen.scene);
        for (const char* button : screen.open)
        {
            Tap(Named(button));
            Step(30);
        }
        const std::vector<Selectable*> taps = TapReachable();
        const std::vector<Selectable*> tabs = TabCycle();
        ASSERT_FALSE(tabs.empty());
        EXPECT_FALSE(Shown("Sign In Overlay"));
        const std::set<std::string> tabNames = Names(tabs);
        for (const std::string& name : Names(taps))
        {
            EXPECT_TRUE(tabNames.contains(name)) << name << " can be tapped but not reached by Tab";
        }
        EXPECT_EQ(Names(ArrowReach()), tabNames) << "the arrows reach what Tab does";
        Press(Key::Escape); // nothing is left waiting for the next screen
        Step(5);
    }
}

// In the menus, the hangar and the shop, Return presses whatever has the focus: each
// control reached by Tab, on a freshly opened screen, reports exactly one click.
TEST_F(KeyboardPlayTest, ReturnPressesEveryButtonTabReachesInTheMenusHangarAndShop)
{
    for (Varnel::SceneNames tag :
         {Varnel::SceneNames::MainMenu, Varnel::SceneNames::Hangar, Varnel::SceneNames::Shop})
    {
        const std::string scene = Varnel::SceneNamesExtension::ToValueString(tag);
        SCOPED_TRACE(scene);
        Open(scene);
        std::vector<std::string> targets;
        for (const Selectable* selectable : TabCycle())
        {
            targets.push_back(Describe(selectable));
        }
        for (const std::string& target : targets)
        {
            if (target.starts_with("Watch "))
            {
                continue; // on only once its advert has loaded, in real time: the advert tests press it
            }
            Open(scene);
            Press(Key::Tab);
            for (int i = 0; i < 100 && Describe(FocusNavigator::Instance().Focused()) != target; ++i)
            {
                Press(Key::Tab);
            }
            Selectable* focused = FocusNavigator::Instance().Focused();
            if (Describe(focused) != target)
            {
                ADD_FAILURE() << target << " is not reached again on a fresh screen";
                continue;
            }
            auto* button = dynamic_cast<Engine::Button*>(focused);
            if (!button)
            {
                continue; // a slider or a switch: their keys are the toolkit's to test
            }
            int clicks = 0;
            button->onClick.Add([&clicks] { ++clicks; });
            Engine::Input::KeyDown(Key::Return);
            Step();
            EXPECT_EQ(clicks, 1) << target;
            Engine::Input::KeyUp(Key::Return);
            Step(2);
        }
    }
}

TEST_F(KeyboardPlayTest, TheSettingsKeepTheFocusUntilBackClosesThemAndTheMenuTakesItBack)
{
    Step(30);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Start Button") << "the menu's first focus";
    for (int i = 0; i < 40 && Focused() != "Settings Button"; ++i)
    {
        Press(Key::Tab);
    }
    ASSERT_EQ(Focused(), "Settings Button");
    Press(Key::Return);
    Step(2);
    ASSERT_TRUE(Shown("Settings Panel"));

    const Engine::GameObject* panel = Engine::GameObject::Find("Settings Panel");
    for (int i = 0; i < 30; ++i)
    {
        const Selectable* focused = FocusNavigator::Instance().Focused();
        ASSERT_NE(focused, nullptr);
        // The gear stays drawn over the settings: it closes them, to a tap as to a key.
        bool inside = Focused() == "Settings Button";
        for (const Engine::GameObject* at = &focused->GetGameObject(); at; at = at->Parent())
        {
            inside = inside || at == panel;
        }
        EXPECT_TRUE(inside) << Focused() << " is under the open settings";
        Press(i % 3 == 0 ? Key::Down : Key::Tab);
    }

    Press(Key::GamepadB);
    Step(2);
    EXPECT_FALSE(Shown("Settings Panel"));
    EXPECT_EQ(Focused(), "Start Button") << "back on the menu's first focus";
}

// A player on a fresh device, signed out: the start screen first.
class StartScreenTest : public KeyboardPlayTest
{
protected:
    void SetUp() override
    {
        m_Host.service.signedIn = false;
        m_ServicesFolder = std::filesystem::temp_directory_path() /
                           ("varnel-keys-services-" + std::to_string(::getpid()) + "-" +
                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_ServicesFolder);
        Platform::LocalGamesServices::Options options;
        options.dataFolder = m_ServicesFolder.string();
        auto services = std::make_shared<Platform::LocalGamesServices>(std::move(options));
        services->SelectPlayer("ace");
        Platform::GamesServices::SetClient(services);
        KeyboardPlayTest::SetUp();
        // The save follows the games services' sign-in.
        Varnel::GameManager::Instance()->OnSignIn.Add([this](bool in) { m_Host.service.signedIn = in; });
    }
    void TearDown() override
    {
        KeyboardPlayTest::TearDown();
        Platform::GamesServices::SetClient(nullptr);
        std::filesystem::remove_all(m_ServicesFolder);
    }

    // Frames until the mission's briefing is up (the load waits a few real seconds).
    static bool WaitForBriefing()
    {
        for (int i = 0; i < 60 * 20 && !Shown("Briefing Start"); ++i)
        {
            Step();
        }
        Step(30); // a panel that took the focus by itself waits a moment for presses
        return Shown("Briefing Start");
    }
    static bool Flying()
    {
        const Varnel::GameplayManager* gameplay = Varnel::GameplayManager::Instance();
        return gameplay && Varnel::Player::Instance() && !gameplay->GamePaused() && !Shown("Briefing Start");
    }

    std::filesystem::path m_ServicesFolder;
};

TEST_F(StartScreenTest, TheKeyboardAloneSignsInPicksAWorldAndStartsTheMission)
{
    Step(10);
    ASSERT_TRUE(Shown("Sign In Button"));
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Sign In Button") << "the overlay's one control; the menu under it is out of reach";
    Press(Key::Return);
    Step(60); // the save is read, then the menu takes the focus and waits a moment for presses
    ASSERT_FALSE(Shown("Sign In Overlay")) << "signed in and the save read";
    EXPECT_EQ(Focused(), "Start Button") << "the focus moved on to the menu";

    Press(Key::Up);
    ASSERT_EQ(Focused(), "Selected Level");
    Press(Key::Return);
    Step(30);
    ASSERT_TRUE(Shown("Available Worlds"));
    for (int i = 0; i < 10 && Focused().find("World") == std::string::npos; ++i)
    {
        Press(Key::Down);
    }
    Press(Key::Return); // the first world, the only one open
    Step(30);
    EXPECT_EQ(Focused(), "Start Button");
    Press(Key::Return);
    ASSERT_TRUE(WaitForBriefing());
    EXPECT_EQ(Focused(), "Briefing Start") << "FLY is the briefing's first focus";
    Press(Key::Return);
    Step(10);
    ASSERT_TRUE(Flying());
    EXPECT_EQ(Focused(), "none") << "nothing in flight takes the fire key";

    const float startX = Varnel::Player::Instance()->GetTransform().Position().x;
    Engine::Input::KeyDown(Engine::KeyBindings::Get(Engine::KeyBindings::Action::SteerRight));
    Step(60);
    Engine::Input::KeyUp(Engine::KeyBindings::Get(Engine::KeyBindings::Action::SteerRight));
    Step();
    EXPECT_GT(Varnel::Player::Instance()->GetTransform().Position().x, startX + 1.0f) << "D steers right";

    Press(Key::Space);
    Step(30); // the pause panel slides in
    ASSERT_TRUE(Shown("Resume")) << "Space pauses";
    EXPECT_EQ(Focused(), "Resume");
    Press(Key::Escape);
    Step(5);
    EXPECT_TRUE(Flying()) << "back resumes the mission";
}

TEST_F(StartScreenTest, AGamepadAloneSignsInStartsTheMissionAndSteers)
{
    Step(10);
    Press(Key::GamepadA); // shows the focus
    Press(Key::GamepadA);
    Step(60);
    ASSERT_FALSE(Shown("Sign In Overlay"));
    ASSERT_EQ(Focused(), "Start Button");
    // The stick moves the focus as the d-pad does: away and back again.
    Engine::Input::SetLeftStick({0.0f, 1.0f});
    Step();
    Engine::Input::SetLeftStick({0.0f, 0.0f});
    Step();
    EXPECT_EQ(Focused(), "Selected Level");
    Press(Key::Down); // the d-pad arrives as the arrows
    ASSERT_EQ(Focused(), "Start Button");
    Press(Key::GamepadA);
    ASSERT_TRUE(WaitForBriefing());
    Press(Key::GamepadA);
    Step(10);
    ASSERT_TRUE(Flying());

    const float startY = Varnel::Player::Instance()->GetTransform().Position().y;
    Engine::Input::SetLeftStick({0.0f, 1.0f});
    Step(40);
    Engine::Input::SetLeftStick({0.0f, 0.0f});
    Step();
    EXPECT_NE(Varnel::Player::Instance()->GetTransform().Position().y, startY) << "the stick steers";

    Press(Key::GamepadStart);
    ASSERT_TRUE(Shown("Resume"));
    Press(Key::GamepadB);
    Step(5);
    EXPECT_TRUE(Flying());
}

// The bot flies the first mission as a keyboard player and as a gamepad player: steering
// keys or the stick, the fire key or A, the briefing by Return or A. Both win.
TEST_F(KeyboardPlayTest, TheFirstMissionIsWonWithKeysAloneAndWithAGamepadAlone)
{
    for (auto controls : {Varnel::AutopilotRun::Controls::Keyboard, Varnel::AutopilotRun::Controls::Gamepad})
    {
        SCOPED_TRACE(controls == Varnel::AutopilotRun::Controls::Keyboard ? "keyboard" : "gamepad");
        Varnel::HeadlessGame::ShowMainMenu();
        Step(5);
        Varnel::AutopilotRun bot(0, 0);
        bot.controls = controls;
        for (int i = 0; i < 60 * 600 && !bot.Done(); ++i)
        {
            bot.Tick(1.0f / 60.0f, true);
            Frame();
        }
        ASSERT_TRUE(bot.Done()) << bot.PhaseName();
        EXPECT_TRUE(bot.GetResult().won);
        Step(60);
        EXPECT_EQ(Focused(), "Next Level") << "the results offer the next level first";
        EXPECT_TRUE(Engine::Input::Touches().empty()) << "no touch was needed";
    }
}

TEST_F(KeyboardPlayTest, AFlightKeyRemappedInTheSettingsStaysAcrossARestart)
{
    Step(30);
    Tap(Named("Settings Button"));
    Step(2);
    ASSERT_EQ(KeyShown("STEER UP"), "W");

    // Reach the row with the keys and press it.
    Press(Key::Tab);
    for (int i = 0; i < 40 && Focused() != "Key STEER UP"; ++i)
    {
        Press(Key::Tab);
    }
    ASSERT_EQ(Focused(), "Key STEER UP");
    Press(Key::Return);
    EXPECT_EQ(KeyShown("STEER UP"), "...");
    EXPECT_EQ(MessageShown(), "PRESS A KEY FOR STEER UP - ESCAPE CANCELS");
    Press(Key::Escape);
    EXPECT_EQ(KeyShown("STEER UP"), "W") << "Escape gives up";
    EXPECT_TRUE(Shown("Settings Panel")) << "and does not close the settings";

    Press(Key::Return);
    Press(Key::I);
    EXPECT_EQ(KeyShown("STEER UP"), "I");
    Press(Key::Return);
    Press(Key::S); // STEER DOWN's
    EXPECT_EQ(KeyShown("STEER UP"), "S");
    EXPECT_EQ(KeyShown("STEER DOWN"), "I") << "swapped";
    EXPECT_EQ(MessageShown(), "S WAS STEER DOWN: STEER DOWN IS NOW I");
    Press(Key::Return);
    Press(Key::Tab);
    EXPECT_EQ(KeyShown("STEER UP"), "S") << "a menu key is refused";
    EXPECT_NE(MessageShown().find("MENUS"), std::string::npos);

    // A restart: the bindings are read back from the preferences file.
    Engine::KeyBindings::ResetToDefaults();
    Engine::Preferences::Load();
    StartGame();
    Step(5);
    EXPECT_EQ(Engine::KeyBindings::Get(Engine::KeyBindings::Action::SteerUp), Key::S);
    EXPECT_EQ(Engine::KeyBindings::Get(Engine::KeyBindings::Action::SteerDown), Key::I);
    Engine::Input::KeyDown(Key::S);
    Step();
    EXPECT_EQ(Engine::Input::SteeringAxis(), glm::vec2(0.0f, 1.0f));
    Engine::Input::KeyUp(Key::S);
    Step();
}

} // namespace
} // namespace VarnelTest
