/*
 * Opens a level's briefing and reads what it writes into its displays, with two clocks kept apart.
 * The booster countdown is measured on the wall clock, which the fixture replaces with m_Now,
 * while the refreshing of the line depends on frames, so a test that moves the time must also run
 * frames to see it. SetUp selects the level before OpenBriefing builds the screen, and the screen
 * pauses the mission through the run controller. The last test calls the text function directly
 * and needs no scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/levels/LevelManager.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/MaximumTimeObjective.h"
#include "game/mission/MinimumTimeObjective.h"
#include "game/mission/ObjectiveDisplays.h"
#include "game/ui/StartGameScreen.h"

namespace VarnelTest
{
namespace
{

using Varnel::StartGameScreen;
using Varnel::ObjectiveSystem::ObjectiveTargetDisplay;

// The briefing of a level with a main objective (in time) and one side objective, shown
// with two side displays; the wall clock stands still until the test moves it.
class StartGameScreenTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        // The clock first: the record the fixture reads is dated by it, booster window included.
        Engine::WallClock::SetSource([] { return m_Now; });
        LevelCatalogueFixture::SetUp();
        Varnel::LevelScene& world = AddScene("reef", 1);
        world.SetDifficulty(1.0f);
        m_Main.m_Description = "Reach the gate before the clock runs out.";
        // In seconds, shown as 00:30. The main objective's target is not set here, so its 00:40
        // comes from the objective itself.
        m_Side.m_Target = 30.0f;
        // The level stores the addresses of fixture members, which therefore have to outlive the
        // level's use.
        world.levels[0].mainObjective = &m_Main;
        world.levels[0].sideObjectives = {&m_Side};
        Engine::GameObject::Create("Levels")
            ->AddConfigured<Varnel::LevelManager>([this](Varnel::LevelManager& m)
                                                  { m.levelLibrary = &library; })
            .SetScene(&world, 0);
        m_Gameplay = &Engine::GameObject::Create("Gameplay")->AddComponent<Varnel::GameplayManager>();
    }
    void TearDown() override
    {
        Varnel::GameManager::SetGamePaused(false);
        // Without this, later tests would go on reading the halted clock.
        Engine::WallClock::UseSystemClock();
        LevelCatalogueFixture::TearDown();
    }

    ObjectiveTargetDisplay* Display(const std::string& name)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        Engine::Text* text = &object->AddComponent<Engine::Text>();
        return &object->AddConfigured<ObjectiveTargetDisplay>([text](ObjectiveTargetDisplay& d)
                                                              { d.targetText = text; });
    }
    static std::string TextOf(const ObjectiveTargetDisplay* display)
    {
        return display->targetText->GetText();
    }

    StartGameScreen& OpenBriefing()
    {
        m_MainDisplay = Display("Main Objective");
        // One display more than there are side objectives, so that the surplus one can be seen to
        // be hidden.
        m_SideDisplays = {Display("Side 1"), Display("Side 2")};
        m_Description = &Engine::GameObject::Create("Description")->AddComponent<Engine::Text>();
        m_Booster = &Engine::GameObject::Create("Booster")->AddComponent<Engine::Text>();
        StartGameScreen& screen = Engine::GameObject::Create("Briefing")
                                      ->AddConfigured<StartGameScreen>(
                                          [this](StartGameScreen& s)
                                          {
                                              s.mainObjectiveDisplay = m_MainDisplay;
                                              s.sideObjectiveDisplays = m_SideDisplays;
                                              s.mainObjectiveDescription = m_Description;
                                              s.boosterResetTime = m_Booster;
                                          });
        // The screen gets a frame to fill its displays and pause the mission before a test looks.
        Frame();
        return screen;
    }

    // Static so that the clock's source can read it without capturing the fixture. It is not set
    // back between tests, so a later one starts from the moved time; this works because each
    // measures only from its own purchase.
    inline static Engine::WallClock::TimePoint m_Now = std::chrono::system_clock::now();
    Varnel::ObjectiveSystem::MaximumTimeObjective m_Main;
    Varnel::ObjectiveSystem::MinimumTimeObjective m_Side;
    Varnel::GameplayManager* m_Gameplay = nullptr;
    ObjectiveTargetDisplay* m_MainDisplay = nullptr;
    std::vector<ObjectiveTargetDisplay*> m_SideDisplays;
    Engine::Text* m_Description = nullptr;
    Engine::Text* m_Booster = nullptr;
};

TEST_F(StartGameScreenTest, TheBriefingShowsTheLevelsObjectivesAndHoldsTheMission)
{
    OpenBriefing();
    EXPECT_EQ(TextOf(m_MainDisplay), "Complete the mission in 00:40");
    EXPECT_EQ(m_Description->GetText(), "Reach the gate before the clock runs out.");
    EXPECT_EQ(TextOf(m_SideDisplays[0]), "Minimum time to spend 00:30");
    EXPECT_TRUE(m_SideDisplays[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_SideDisplays[1]->GetGameObject().ActiveSelf()) << "no second side objective";
    EXPECT_TRUE(m_Gameplay->GamePaused());
}

TEST_F(StartGameScreenTest, TheBoosterLineCountsDownInRealTimeWhileTheGameIsPaused)
{
    // Bought before the briefing opens; the purchase starts a one hour window at m_Now, and as the
    // clock is halted the line begins at the full 1:00:00.
    Varnel::Data::PlayerInventoryDataController::Instance().BuyBooster();
    OpenBriefing();
    ASSERT_TRUE(m_Gameplay->GamePaused());
    EXPECT_EQ(m_Booster->GetText(), "Booster prices reset in 1:00:00");
    // 3600 less 61 seconds leaves 3539, which is 58:59. The frames do not move the wall clock;
    // they let the line refresh, and must do so although the game is paused.
    m_Now += std::chrono::seconds(61);
    Frames(61); // just over a second of real time
    EXPECT_EQ(m_Booster->GetText(), "Booster prices reset in 58:59");
    // Now 3601 seconds have passed since the purchase, one more than the window holds.
    m_Now += std::chrono::minutes(59);
    Frames(61);
    EXPECT_EQ(m_Booster->GetText(), "") << "prices are back to normal: nothing to count down";
}

TEST_F(StartGameScreenTest, ANewRecordWithNothingBoughtShowsNoCountdown)
{
    OpenBriefing();
    Frames(61);
    EXPECT_EQ(m_Booster->GetText(), "");
}

TEST(StartGameScreenBoosterTextTest, MinutesUnderAnHourHoursAboveAndTheResetOnceTheWindowIsOver)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // Fractions are cut off: 3599.5 gives 59:59, where rounding up would show a full hour. 3661 is
    // one hour, one minute and one second, with the hour left unpadded while minutes and seconds
    // take two digits. Zero and negative values share the text without a time.
    for (const Case& c :
         {Case{65.0f, "Booster prices reset in 01:05"}, Case{3599.5f, "Booster prices reset in 59:59"},
          Case{3661.0f, "Booster prices reset in 1:01:01"}, Case{0.0f, "Booster prices reset"},
          Case{-3.0f, "Booster prices reset"}})
    {
        EXPECT_EQ(StartGameScreen::BoosterText(c.seconds), c.text) << c.seconds;
    }
}

} // namespace
} // namespace VarnelTest
