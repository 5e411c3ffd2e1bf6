/*
 * Checks how keys are named, bound to actions, swapped, refused, stored and read back, and that
 * steering and fire obey the result. Bindings are changed through KeyBindings and observed either
 * directly or by pressing keys on Input and running an update. Bindings and preferences are static
 * state, so the fixture gives each test a preferences folder of its own, and tests reset the
 * bindings where they need the defaults.
 */
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::Key;
using Engine::KeyBindings;
using Action = KeyBindings::Action;

class KeyBindingsTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Process id and test name keep test processes running side by side out of each other's
        // folder.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-keys-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        // Has to come before Load, which would otherwise read preferences from the folder set
        // earlier. As the folder has just been removed, nothing is stored yet.
        Engine::Paths::SetConfigFolder(m_Folder);
        Engine::Preferences::Load();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        std::filesystem::remove_all(m_Folder);
    }

    // Returns the steering axis seen while only this key is pressed. The second update handles the
    // release, so the next call starts with the axis at rest.
    static glm::vec2 SteerWhileHeld(Key key)
    {
        Engine::Input::KeyDown(key);
        Engine::Input::Update(1.0f / 60.0f);
        const glm::vec2 axis = Engine::Input::SteeringAxis();
        Engine::Input::KeyUp(key);
        Engine::Input::Update(1.0f / 60.0f);
        return axis;
    }

    std::filesystem::path m_Folder;
};

TEST_F(KeyBindingsTest, EveryKeyHasItsOwnNameThatReadsBack)
{
    std::set<std::string> names;
    // Relies on the keys being numbered from 0 without gaps, with Count after the last one.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
    {
        const auto key = static_cast<Key>(i);
        const std::string name(Engine::KeyName(key));
        EXPECT_FALSE(name.empty()) << i;
        // The insertion fails when an earlier key already has this name, which would make reading
        // it back ambiguous.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(Engine::KeyFromName(name), key) << name;
    }
    EXPECT_EQ(Engine::KeyFromName("Nonsense"), std::nullopt);
    // Labels are for showing to the player and may differ from the names that are read back.
    EXPECT_EQ(Engine::KeyLabel(Key::Digit7), "7");
    EXPECT_EQ(Engine::KeyLabel(Key::Ctrl), "CTRL");
}

TEST_F(KeyBindingsTest, AKeyHeldByAnotherActionIsSwappedAndMenuKeysAndGamepadButtonsAreRefused)
{
    struct Case
    {
        Action action;
        Key key;
        KeyBindings::Outcome outcome;
        // All five bindings are listed so that a change to an action not involved is noticed too.
        Key up, down, left, right, fire; // afterwards
    };
    using O = KeyBindings::Outcome;
    // The defaults are W, S, A, D and Ctrl. Giving S to SteerUp hands W to SteerDown, so no action
    // is left without a key. Setting an action to the key it already has counts as Bound, not as a
    // swap. A refused key changes nothing.
    for (const Case& c : {
             Case{Action::SteerUp, Key::I, O::Bound, Key::I, Key::S, Key::A, Key::D, Key::Ctrl},
             Case{Action::SteerUp, Key::W, O::Bound, Key::W, Key::S, Key::A, Key::D, Key::Ctrl},
             Case{Action::SteerUp, Key::S, O::Swapped, Key::S, Key::W, Key::A, Key::D, Key::Ctrl},
             Case{Action::Fire, Key::A, O::Swapped, Key::W, Key::S, Key::Ctrl, Key::D, Key::A},
             Case{Action::SteerLeft, Key::Escape, O::Reserved, Key::W, Key::S, Key::A, Key::D, Key::Ctrl},
             Case{Action::SteerLeft, Key::Up, O::Reserved, Key::W, Key::S, Key::A, Key::D, Key::Ctrl},
             Case{Action::Fire, Key::Return, O::Reserved, Key::W, Key::S, Key::A, Key::D, Key::Ctrl},
             Case{Action::Fire, Key::GamepadX, O::Reserved, Key::W, Key::S, Key::A, Key::D, Key::Ctrl},
         })
    {
        // Every row starts from the defaults; without this, the swap of one row would spoil the
        // next.
        KeyBindings::ResetToDefaults();
        Action other = Action::Count;
        EXPECT_EQ(KeyBindings::Set(c.action, c.key, &other), c.outcome) << Engine::KeyName(c.key);
        EXPECT_EQ(KeyBindings::Get(Action::SteerUp), c.up) << Engine::KeyName(c.key);
        EXPECT_EQ(KeyBindings::Get(Action::SteerDown), c.down) << Engine::KeyName(c.key);
        EXPECT_EQ(KeyBindings::Get(Action::SteerLeft), c.left) << Engine::KeyName(c.key);
        EXPECT_EQ(KeyBindings::Get(Action::SteerRight), c.right) << Engine::KeyName(c.key);
        EXPECT_EQ(KeyBindings::Get(Action::Fire), c.fire) << Engine::KeyName(c.key);
        if (c.outcome == O::Swapped)
        {
            // Default is the old key here only because the bindings were reset just before.
            EXPECT_EQ(KeyBindings::Get(other), KeyBindings::Default(c.action))
                << "the other took the old key";
        }
    }
}

TEST_F(KeyBindingsTest, SteeringAndFireFollowTheBindingsWhileTheArrowsKeepWorking)
{
    EXPECT_EQ(SteerWhileHeld(Key::W), glm::vec2(0.0f, 1.0f));
    KeyBindings::Set(Action::SteerUp, Key::I);
    EXPECT_EQ(SteerWhileHeld(Key::W), glm::vec2(0.0f)) << "W no longer steers";
    EXPECT_EQ(SteerWhileHeld(Key::I), glm::vec2(0.0f, 1.0f));
    // The arrows steer beside the bound keys, which is why they are refused as bindings.
    EXPECT_EQ(SteerWhileHeld(Key::Up), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(SteerWhileHeld(Key::Left), glm::vec2(-1.0f, 0.0f));

    KeyBindings::Set(Action::Fire, Key::F);
    Engine::Input::KeyDown(Key::F);
    Engine::Input::Update(1.0f / 60.0f);
    EXPECT_TRUE(Engine::Input::FireKeyDown());
    // F goes up and Ctrl goes down in the same update, so a fire press seen now could come only
    // from Ctrl.
    Engine::Input::KeyUp(Key::F);
    Engine::Input::KeyDown(Key::Ctrl);
    Engine::Input::Update(1.0f / 60.0f);
    EXPECT_FALSE(Engine::Input::FireKeyDown()) << "Ctrl was moved to F";
}

TEST_F(KeyBindingsTest, StoredBindingsComeBackAndABrokenEntryFallsBackToTheDefaults)
{
    KeyBindings::Set(Action::SteerUp, Key::I);
    // The refusal leaves the action as it was, and the next line can still bind it.
    KeyBindings::Set(Action::Fire, Key::Space); // refused
    KeyBindings::Set(Action::Fire, Key::F);
    KeyBindings::Store();
    ASSERT_TRUE(Engine::Preferences::Save());
    // Clears the bindings in memory, so the values checked below can come only from the saved
    // preferences.
    KeyBindings::ResetToDefaults();
    Engine::Preferences::Load();
    KeyBindings::Load();
    EXPECT_EQ(KeyBindings::Get(Action::SteerUp), Key::I);
    EXPECT_EQ(KeyBindings::Get(Action::Fire), Key::F);
    EXPECT_EQ(KeyBindings::Get(Action::SteerDown), Key::S);

    struct Case
    {
        const char* stored; // for SteerDown, with SteerUp stored as I
        Key down;
    };
    for (const Case& c : {Case{"K", Key::K}, Case{"", Key::S}, Case{"Banana", Key::S}, Case{"I", Key::S},
                          Case{"Escape", Key::S}, Case{"GamepadA", Key::S}})
    {
        // Replaces the entry of SteerDown alone; the one of SteerUp still says I.
        Engine::Preferences::SetString(KeyBindings::PreferenceKey(Action::SteerDown), c.stored);
        KeyBindings::Load();
        EXPECT_EQ(KeyBindings::Get(Action::SteerDown), c.down) << c.stored;
        const bool wholeFallback = c.down == Key::S && std::string(c.stored) != "";
        EXPECT_EQ(KeyBindings::Get(Action::SteerUp), wholeFallback ? Key::W : Key::I) << c.stored;
    }
}

} // namespace
