// The mission's panels as a player meets them: the pause only while flying, with its panel
// always matching the clock, and the back key closing whatever is on top.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/levels/LevelManager.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

namespace VarnelTest
{
namespace
{

using Varnel::GameManager;

// Each test goes through OpenMission(), then Fly(), then a pause, damage or Win(). Calling
// OpenMission() again loads the scene afresh, which is how a test gets a second mission.
class MissionPanelsTest : public ScreenFixture
{
protected:
    // The selected mission, opened as START opens it, with its briefing up.
    void OpenMission()
    {
        // A failed ASSERT leaves this helper, not the test that called it, and it needs a function
        // that returns void.
        ASSERT_NE(Varnel::LevelManager::Instance(), nullptr);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(Varnel::LevelManager::Instance()->SceneToLoad()));
        Step(5);
        ASSERT_TRUE(Shown("Briefing"));
    }
    static void Fly()
    {
        Tap(Named("Briefing Start"));
        Step(5);
    }
    // The gate passed with the objective met, as far as the screens can tell.
    static void Win()
    {
        Varnel::GameplayManager* gameplay = Varnel::GameplayManager::Instance();
        // The clock is stopped before the event is raised, so the mission stands still while the
        // results come up.
        gameplay->PauseGame();
        gameplay->OnLevelCompleted.Raise();
        Step(30);
    }
    static bool LeavingForTheMenu()
    {
        // True from the moment the scene change is asked for, before the new scene is there. No
        // manager counts as not leaving.
        return GameManager::Instance() && GameManager::Instance()->SceneLoadPending();
    }
};

TEST_F(MissionPanelsTest, PauseWorksOnlyInFlightAndItsPanelAlwaysMatchesTheClock)
{
    OpenMission();
    Press(Engine::Key::Space);
    EXPECT_FALSE(Shown("Pause Panel")) << "nothing to pause under the briefing";
    Fly();
    EXPECT_FALSE(GameManager::GamePaused());
    EXPECT_FALSE(Shown("Pause Panel")) << "the jet flies: no PAUSED over it";

    Press(Engine::Key::Space);
    EXPECT_TRUE(GameManager::GamePaused());
    EXPECT_TRUE(Shown("Pause Panel"));
    Tap(Named("Resume"));
    EXPECT_FALSE(GameManager::GamePaused());
    EXPECT_FALSE(Shown("Pause Panel"));

    // Win() stops the clock itself, so GamePaused() cannot tell the results from a pause: from
    // here the panels are asked by name.
    Win();
    ASSERT_TRUE(Shown("Level Completed Panel"));
    Press(Engine::Key::Space);
    EXPECT_FALSE(Shown("Pause Panel")) << "nothing stacks over the results";
    EXPECT_TRUE(Shown("Level Completed Panel"));
}

TEST_F(MissionPanelsTest, BackResumesAPauseAndLeavesTheBriefingForTheMainMenu)
{
    OpenMission();
    Fly();
    Press(Engine::Key::Space);
    ASSERT_TRUE(Shown("Pause Panel"));
    Press(Engine::Key::Escape);
    EXPECT_FALSE(Shown("Pause Panel"));
    EXPECT_FALSE(GameManager::GamePaused());
    // Back was used up by the pause: the same press must not leave the mission as well.
    EXPECT_FALSE(LeavingForTheMenu());

    OpenMission();
    Press(Engine::Key::Escape);
    EXPECT_TRUE(LeavingForTheMenu()) << "back from the briefing is where the mission was chosen";
    // The pending load takes time to finish: 300 frames, five seconds at 60 a second.
    Step(60 * 5);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Scenes/Main Menu");
}

TEST_F(MissionPanelsTest, BackLeavesTheResultsForTheMainMenuAndLeavesTheReviveOfferAlone)
{
    OpenMission();
    Fly();
    // Health runs from 0 to 1, so 1.0 takes the whole hull of a fresh jet.
    Varnel::Player::Instance()->Health()->TakeDamage(1.0f, true, true);
    Step(5);
    ASSERT_TRUE(Shown("Revive Panel"));
    Press(Engine::Key::Escape);
    EXPECT_TRUE(Shown("Revive Panel")) << "a stray back must not throw the revive away";
    EXPECT_FALSE(LeavingForTheMenu());

    // The revive offer is still open, so the results are tried on a newly loaded mission.
    OpenMission();
    Fly();
    Win();
    Press(Engine::Key::Escape);
    EXPECT_TRUE(LeavingForTheMenu());
    EXPECT_FALSE(Shown("Pause Panel"));
}

} // namespace
} // namespace VarnelTest
