// The first window of a run and the window kept across runs.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/WindowLayout.h"
#include "engine/core/WindowSettings.h"

using namespace Engine;

namespace
{

class WindowSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log::SetQuiet(true);
        Screen::Reset();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-window-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        Paths::SetConfigFolder(m_Folder);
        Preferences::Load();
    }
    void TearDown() override
    {
        Screen::Reset();
        std::filesystem::remove_all(m_Folder);
    }

    // As the next run starts: the file is all that is left of this one.
    static void NextRun()
    {
        ASSERT_TRUE(Preferences::Save());
        Preferences::DeleteAll();
        Preferences::Load();
        Screen::Reset();
    }

    std::filesystem::path m_Folder;
};

TEST(WindowLayoutTest, TheFirstWindowIs9By16AndAsTallAsTheUsableAreaBelowATitleBar)
{
    struct Case
    {
        glm::ivec2 usable; // points, without panels and docks
        glm::ivec2 window;
    };
    for (const Case& c : {
             Case{{1920, 1053}, {570, 1013}},  // full HD under a top panel
             Case{{1920, 1080}, {585, 1040}},  // no panel
             Case{{1366, 728}, {387, 688}},    // a small laptop with a dock
             Case{{2560, 1400}, {765, 1360}},  // 1440p
             Case{{1080, 1880}, {1035, 1840}}, // a portrait display: the height rules
             Case{{600, 1880}, {600, 1067}},   // a narrow one: the width rules
             Case{{1280, 1280}, {698, 1240}},  // square
         })
    {
        const glm::ivec2 window = WindowLayout::FirstWindowSize(c.usable);
        EXPECT_EQ(window, c.window) << c.usable.x << " x " << c.usable.y;
        EXPECT_LE(window.x, c.usable.x);
        EXPECT_LE(window.y, c.usable.y - WindowLayout::TitleBarPoints);
    }
}

TEST_F(WindowSettingsTest, WithNothingRememberedTheFirstWindowIsFittedToTheDisplay)
{
    EXPECT_EQ(WindowSettings::FirstWindow({1920, 1053}), (WindowSettings::Window{{570, 1013}, false}));
}

TEST_F(WindowSettingsTest, TheWindowAndFullScreenOfOneRunOpenTheNext)
{
    WindowSettings::WindowChanged({600, 900}, {1200, 1800}, false);
    NextRun();
    EXPECT_EQ(WindowSettings::FirstWindow({1920, 1053}), (WindowSettings::Window{{600, 900}, false}));

    // Full screen is kept, and the window to come back to is the last one before it.
    WindowSettings::WindowChanged({1920, 1080}, {1920, 1080}, true);
    NextRun();
    EXPECT_EQ(WindowSettings::FirstWindow({1920, 1053}), (WindowSettings::Window{{600, 900}, true}));

    WindowSettings::WindowChanged({600, 900}, {600, 900}, false);
    NextRun();
    EXPECT_EQ(WindowSettings::FirstWindow({1920, 1053}), (WindowSettings::Window{{600, 900}, false}));
}

TEST_F(WindowSettingsTest, ARememberedWindowTooBigForThisDisplayOrNonsenseIsTakenIn)
{
    WindowSettings::Remember({1400, 2500}, false); // from a bigger display
    NextRun();
    EXPECT_EQ(WindowSettings::FirstWindow({1366, 728}).size, glm::ivec2(1366, 728));

    Preferences::SetInt("Window Width", -50);
    Preferences::SetInt("Window Height", 100000);
    NextRun();
    EXPECT_EQ(WindowSettings::FirstWindow({1366, 728}).size, WindowLayout::FirstWindowSize({1366, 728}));
}

TEST_F(WindowSettingsTest, WhatTheGameAskedForWinsOverWhatIsRemembered)
{
    WindowSettings::Remember({600, 900}, false);
    Screen::SetResolution(1280, 720, true);
    EXPECT_EQ(WindowSettings::FirstWindow({1920, 1053}), (WindowSettings::Window{{1280, 720}, true}));

    Screen::Reset();
    Screen::SetFullScreen(true); // full screen alone: in the remembered window when it is left
    EXPECT_EQ(WindowSettings::FirstWindow({1920, 1053}), (WindowSettings::Window{{600, 900}, true}));
}

} // namespace
