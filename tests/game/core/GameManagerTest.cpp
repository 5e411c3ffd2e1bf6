/*
 * Runs the game's root object in the engine fixture and checks what it does across scene loads,
 * pauses, frames and ready signals. SetUp registers a builder for two scenes; loading either one
 * runs BuildScene, which makes a fresh root and loading bar wired to the fixture's recorders, so
 * one log and one reward count span several roots. Tests step time with Frame or Frames, at 60
 * frames to the second, and read results from the log, clock, screen or analytics record. Pause
 * state and recorded events can outlive a test, so SetUp resets both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/LoadScene.h"
#include "game/ui/LoadingBar.h"
#include "game/core/ScriptableManager.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/DailyReward.h"
#include "game/levels/LevelManager.h"
#include "game/settings/PerformanceSettings.h"
#include "game/ui/PlayingTips.h"
#include "platform/analytics/Analytics.h"
#include "support/EngineFixture.h"

using namespace Varnel;
using VarnelTest::CallLog;

namespace
{

// Writes one line per callback, such as "first.SceneStart", into a shared log, so the order across
// several managers can be compared as a single list. The log is held by reference and must outlive
// the manager.
class RecordingManager : public ScriptableManager
{
public:
    RecordingManager(CallLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    void SceneAwake() override { m_Log.Add(m_Name + ".SceneAwake"); }
    void SceneStart() override { m_Log.Add(m_Name + ".SceneStart"); }
    void SceneStop() override { m_Log.Add(m_Name + ".SceneStop"); }

private:
    CallLog& m_Log;
    std::string m_Name;
};

// Counts the offers the root makes; what an offer pays is the reward's own business.
class CountingDailyReward : public DailyReward
{
public:
    // Replaces the base version without calling it, so the call count is the only effect.
    void Receive() override { ++m_ReceiveCalls; }
    int ReceiveCalls() const { return m_ReceiveCalls; }

private:
    int m_ReceiveCalls = 0;
};

class GameManagerTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // No save read yet, whatever ran before in this process: the root offers the daily
        // reward only at its ready signals.
        Varnel::Data::PlayerSaveDataController::DestroyInstance();
        GameManager::SetGamePaused(false);
        Platform::Analytics::Instance().ClearRecorded();
        tips.tips = {{"Steer", nullptr, "icon", "Drag to steer."}};
        for (const std::string scene : {"Scenes/Main Menu", "Scenes/Aqua Scenes/Exploration"})
        {
            // The scene name is captured by value because the loop variable is gone by the time a
            // load runs the builder.
            Engine::SceneManager::Register(scene, [this, scene] { BuildScene(scene); });
        }
    }

    // The pause flag is reached through a static call, not through a root, so it has to be lifted
    // here for the tests that end while paused.
    void TearDown() override
    {
        GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }

    // Builds what a scene file would hold: a root and a loading bar with its three child elements.
    // The root carries the scene's name, which lets a test tell whose root Instance() returns.
    void BuildScene(const std::string& scene)
    {
        Engine::GameObject* root = Engine::GameObject::Create("Game Manager " + scene);
        GameManager& manager = root->AddComponent<GameManager>();
        // The order here is the order in which the root calls the managers, and the first test
        // relies on it.
        manager.managers = {&first, &second};
        manager.performanceSettings = &performance;
        manager.dailyReward = &daily;
        Engine::GameObject* bar = Engine::GameObject::Create("Loading Bar");
        LoadingBar& loading = bar->AddComponent<LoadingBar>();
        loading.label = &Engine::GameObject::Create("Label", bar)->AddComponent<Engine::Text>();
        loading.meter = &Engine::GameObject::Create("Meter", bar)->AddComponent<Engine::Image>();
        loading.title = &Engine::GameObject::Create("Title", bar)->AddComponent<Engine::Text>();
        loading.playingTips = &tips;
        // Points at the newest bar after each build, so read it only after the last scene load of
        // a test.
        label = loading.label;
    }

    // Declared before the two managers because members are built in declaration order and both
    // bind a reference to it.
    CallLog log;
    RecordingManager first{log, "first"};
    RecordingManager second{log, "second"};
    Performance::PerformanceSettings performance;
    CountingDailyReward daily;
    PlayingTips tips;
    Engine::Text* label = nullptr;
};

// Two loads give one full cycle and the start of the next. All SceneAwake calls come before the
// first SceneStart, and the old root's SceneStop calls come before the new root's SceneAwake, so a
// manager shared by both scenes never sees two cycles overlap.
TEST_F(GameManagerTest, ManagersSeeEachSceneAsOneCycleInArrayOrderAndTheOldRootGoesFirst)
{
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    Frame();
    Engine::SceneManager::LoadScene("Scenes/Aqua Scenes/Exploration");
    Frame();

    const std::vector<std::string> expected = {
        "first.SceneAwake", "second.SceneAwake", "first.SceneStart", "second.SceneStart",
        "first.SceneStop",  "second.SceneStop",  "first.SceneAwake", "second.SceneAwake",
        "first.SceneStart", "second.SceneStart",
    };
    EXPECT_EQ(log.lines, expected);
    ASSERT_NE(GameManager::Instance(), nullptr);
    // Instance() has to name the second root by now, not the one that was just torn down.
    EXPECT_EQ(GameManager::Instance()->GetGameObject().Name(), "Game Manager Scenes/Aqua Scenes/Exploration");
}

TEST_F(GameManagerTest, PausingTouchesTheClockOnlyWhenTheValueChanges)
{
    GameManager::SetGamePaused(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    Engine::Time::SetTimeScale(0.5f); // someone else slowed time
    // The game is already paused, so this call must leave 0.5 alone; writing the scale again would
    // put it back to 0.
    GameManager::SetGamePaused(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    GameManager::SetGamePaused(false);
    // Unpausing sets the scale to 1 and does not restore the 0.5 that was set in between.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameManagerTest, TheFirstFrameAnnouncesTheOrientation)
{
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    std::vector<Engine::DeviceOrientation> seen;
    // The listener is added after the load but before the first frame, so it is in place for the
    // first announcement.
    GameManager::Instance()->OnDeviceOrientationChanged.Add([&seen](Engine::DeviceOrientation orientation)
                                                            { seen.push_back(orientation); });
    // Two frames at an unchanged size give a single Portrait entry: after the first announcement,
    // only a change is reported.
    Frames(2);
    Engine::Screen::SetSize(1280, 720);
    Frame();
    EXPECT_EQ(seen, (std::vector<Engine::DeviceOrientation>{Engine::DeviceOrientation::Portrait,
                                                            Engine::DeviceOrientation::LandscapeLeft}));
}

TEST_F(GameManagerTest, ASceneLoadWaitsFourRealSecondsEvenWhilePausedAndShowsRoundedProgress)
{
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    Frame();
    // With the time scale at 0, a wait counted in scaled time would never end, so reaching the new
    // scene proves that real time is used.
    GameManager::SetGamePaused(true);
    std::vector<float> progress;
    GameManager::Instance()->OnSceneLoading.Add([&progress](float p) { progress.push_back(p); });
    GameManager::Instance()->LoadScene("Scenes/Aqua Scenes/Exploration");

    // Four seconds are 240 frames, so this stops one frame short and the old scene must still be
    // active. The ten frames that follow cross the limit and leave room for the load itself.
    Frames(239); // 3.98 s
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Scenes/Main Menu");
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.back(), GameManager::WaitShareOfProgress) << "the wait fills its share only";
    Frames(10);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Scenes/Aqua Scenes/Exploration");
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f); // 0.9 from the engine is 100 %
}

TEST_F(GameManagerTest, TheBarFillsSteadilyThroughTheWaitAndThenWithTheLoad)
{
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    Frame();
    std::vector<float> progress;
    GameManager::Instance()->OnSceneLoading.Add([&progress](float p) { progress.push_back(p); });
    GameManager::Instance()->LoadScene("Scenes/Aqua Scenes/Exploration");
    Frames(120); // half the wait
    ASSERT_FALSE(progress.empty());
    // 120 of 240 frames is half the wait, so the bar should stand at half of the wait's share. The
    // tolerance of 0.02 leaves room for a few frames, each worth 1/240 of that share.
    EXPECT_NEAR(progress.back(), GameManager::WaitShareOfProgress * 0.5f, 0.02f);
    Frames(130);
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Scenes/Aqua Scenes/Exploration");
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "never backwards";
    const float afterWait = GameManager::WaitShareOfProgress;
    // Counts reports strictly between the wait's share and 1. Without any, the bar would jump from
    // the end of the wait straight to full.
    EXPECT_GT(std::count_if(progress.begin(), progress.end(),
                            [afterWait](float p) { return p > afterWait && p < 1.0f; }),
              0)
        << "the load's own steps show between the wait and the end";
}

TEST_F(GameManagerTest, TheLoadingBarShowsPercentRoundedHalfToEven)
{
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    Frame();
    auto* bar = Engine::GameObject::FindObjectOfType<LoadingBar>();
    // 12.5 rounds down to 12 and 13.5 up to 14, each to its even neighbour. Rounding halves up
    // would show 13% for the first, so that case tells the two rules apart.
    const std::pair<float, const char*> cases[] = {
        {0.5f, "50%"}, {0.125f, "12%"}, {0.135f, "14%"}, {1.0f, "100%"}};
    for (const auto& [value, text] : cases)
    {
        bar->UpdateProgress(value);
        EXPECT_EQ(label->GetText(), text) << value;
    }
    // The only tip has the title "Steer", so whichever tip is picked, the bar shows it in
    // capitals.
    EXPECT_EQ(bar->title->GetText(), "STEER");
}

TEST_F(GameManagerTest, AnUnknownSceneNeverReportsProgressAndNothingBreaks)
{
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    Frame();
    int reports = 0;
    GameManager::Instance()->OnSceneLoading.Add([&reports](float) { ++reports; });
    GameManager::Instance()->LoadScene("Scenes/Atlantis");
    // 300 frames are five seconds, past the four-second wait, so a late report or scene change
    // would show up here.
    Frames(300);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Scenes/Main Menu");
}

TEST_F(GameManagerTest, PerformanceLevelsSetTheRenderResolutionNeverTheWindowAndHighKeepsIt)
{
    // The size is set before the load because the level applied at Start works out its scale from
    // the current height.
    Engine::Screen::SetSize(1080, 1920); // a full-screen picture
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    Frame(); // Start applies Medium, the default
    EXPECT_FLOAT_EQ(Engine::Screen::RenderScale(), 1280.0f / 1920.0f);
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), 30);

    // The scale is the level's line limit divided by the screen height: 854 / 1920 is about 0.44.
    // Width and Height must stay as they were, since only the drawing resolution changes.
    performance.SetLevel(Performance::PerformanceSettings::Low);
    EXPECT_FLOAT_EQ(Engine::Screen::RenderScale(), 854.0f / 1920.0f);
    EXPECT_EQ(Engine::Screen::VSyncCount(), 0);
    EXPECT_EQ(Engine::Screen::Width(), 1080);
    EXPECT_EQ(Engine::Screen::Height(), 1920);

    performance.SetLevel(Performance::PerformanceSettings::High);
    EXPECT_FLOAT_EQ(Engine::Screen::RenderScale(), 854.0f / 1920.0f); // a lowered device stays lowered
    // No such level exists, and the call must leave the scale as it is.
    performance.SetLevel(7);
    EXPECT_FLOAT_EQ(Engine::Screen::RenderScale(), 854.0f / 1920.0f);

    // The limit of 854 lines stays in force when the window changes, and the scale follows: 854 /
    // 1280 is about 0.67. At a height of 720 the quotient would exceed 1, so it is held at 1.
    Engine::Screen::SetSize(720, 1280); // a window no taller than the limit draws at its own size
    EXPECT_FLOAT_EQ(Engine::Screen::RenderScale(), 854.0f / 1280.0f);
    Engine::Screen::SetSize(405, 720);
    EXPECT_FLOAT_EQ(Engine::Screen::RenderScale(), 1.0f);
}

TEST_F(GameManagerTest, EveryReadySignalOffersTheDailyReward)
{
    Engine::SceneManager::LoadScene("Scenes/Main Menu");
    Frame();
    GameManager::Instance()->DataReady();
    GameManager::Instance()->DataReady();
    // Exactly two also shows that the first frame made no offer by itself, and that a repeated
    // signal is not swallowed.
    EXPECT_EQ(daily.ReceiveCalls(), 2);
}

TEST_F(GameManagerTest, LeavingForTheMainMenuWithALevelSelectedReportsALevelQuit)
{
    LevelScene scene;
    scene.m_Title = "Coral Reef";
    scene.levels.resize(3);
    scene.levels[1].type = LevelType::Combat;
    // The index counts from zero while the reported name counts from one, so index 1 appears as
    // "CORAL REEF - 2".
    scene.SetCurrentLevelIndex(1);
    Engine::GameObject* keeper = Engine::GameObject::Create("Level Manager");
    keeper->AddComponent<LevelManager>().SetActiveScene(&scene);
    // The level is selected before this load, and the later report still names it, so the
    // selection must survive a scene change.
    Engine::SceneManager::LoadScene("Scenes/Aqua Scenes/Exploration");
    Frame();

    Engine::GameObject* buttons = Engine::GameObject::Create("Buttons");
    LoadScene& toMenu = buttons->AddComponent<LoadScene>();
    toMenu.sceneName = SceneNames::MainMenu;
    LoadScene& toAqua = buttons->AddComponent<LoadScene>();
    toAqua.sceneName = SceneNames::AquaExploration;

    // Going to another scene than the main menu records nothing, even with a level selected. This
    // click has to come first, while the record is still empty.
    toAqua.HandleOnClick();
    EXPECT_TRUE(Platform::Analytics::Instance().Recorded().empty());
    toMenu.HandleOnClick();
    ASSERT_EQ(Platform::Analytics::Instance().Recorded().size(), 1u);
    const Platform::AnalyticsEvent& event = Platform::Analytics::Instance().Recorded().front();
    EXPECT_EQ(event.kind, "level_quit");
    EXPECT_EQ(event.name, "CORAL REEF - 2");
    EXPECT_EQ(std::get<std::string>(event.parameters.at("mission_type")), "Combat");
    // This is the float 1.2 widened to double, which differs from the double 1.2 in the eighth
    // decimal.
    EXPECT_DOUBLE_EQ(std::get<double>(event.parameters.at("difficulty")), 1.2000000476837158);
}

} // namespace
