// What a player is told about the side objectives, screen by screen: the briefing lists
// them, the HUD keeps them in sight under the main objective, and the results tick the
// ones met and cross the ones missed, so a missing star always has a visible reason.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/IObjective.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

namespace VarnelTest
{
namespace
{

using Varnel::ObjectiveSystem::IObjective;

class ObjectiveScreensTest : public ScreenFixture
{
protected:
    // The level of the world, opened as START opens it, with its briefing up.
    void OpenMission(Varnel::LevelSceneType world, int level)
    {
        Varnel::LevelManager* levels = Varnel::LevelManager::Instance();
        ASSERT_NE(levels, nullptr);
        const int scene = SceneIndexOf(world);
        ASSERT_GE(scene, 0);
        levels->SetScene(levels->levelLibrary->GetScene(scene), level);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(levels->SceneToLoad()));
        Step(5);
        ASSERT_TRUE(Shown("Briefing"));
        m_Sides = Varnel::GameplayManager::Instance()->SideObjectives();
    }
    static std::string TextOf(const char* name)
    {
        const Engine::Text* text = Named(name).GetComponent<Engine::Text>();
        return text ? text->GetText() : std::string("(no text)");
    }
    static std::string SpriteOf(const char* name)
    {
        const Engine::Image* image = Named(name).GetComponent<Engine::Image>();
        return image ? image->sprite : std::string("(no image)");
    }
    // The gate passed with the objective met, as far as the screens can tell.
    static void Win()
    {
        Varnel::GameplayManager* gameplay = Varnel::GameplayManager::Instance();
        gameplay->PauseGame();
        gameplay->OnLevelCompleted.Raise();
        Step(30);
    }

    std::vector<IObjective*> m_Sides;
};

// The volcanic world's first level asks to keep the hull above half and to be quick.
TEST_F(ObjectiveScreensTest, TheBriefingListsEverySideObjectiveByItsFullTarget)
{
    OpenMission(Varnel::LevelSceneType::Volcanic, 0);
    ASSERT_EQ(m_Sides.size(), 2u);
    EXPECT_TRUE(Shown("Side Objectives Heading"));
    EXPECT_EQ(TextOf("Side Target 1 Text"), "Keep your health above 50%");
    EXPECT_EQ(TextOf("Side Target 2 Text"), "Complete the mission in 00:47");
    EXPECT_EQ(TextOf("Side Target 2 Text"), m_Sides[1]->FullTargetDisplay());
    EXPECT_FALSE(Shown("Side Target 3")) << "no third objective, no empty line";
}

TEST_F(ObjectiveScreensTest, ALevelWithoutSideObjectivesShowsNoListAndNoHudLines)
{
    OpenMission(Varnel::LevelSceneType::Tutorial, 0);
    ASSERT_TRUE(m_Sides.empty());
    EXPECT_FALSE(Shown("Side Objectives Heading"));
    EXPECT_FALSE(Shown("Side Target 1"));
    Tap(Named("Briefing Start"));
    Step(5);
    EXPECT_TRUE(Shown("Objective Progress"));
    EXPECT_FALSE(Shown("Side Meter 1"));
}

TEST_F(ObjectiveScreensTest, TheHudFollowsTheSideObjectivesWhileFlying)
{
    OpenMission(Varnel::LevelSceneType::Volcanic, 0);
    Tap(Named("Briefing Start"));
    Step(60 * 3);
    EXPECT_TRUE(Shown("Side Meter 1"));
    EXPECT_TRUE(Shown("Side Meter 2"));
    EXPECT_FALSE(Shown("Side Meter 3"));
    EXPECT_EQ(TextOf("Side Meter 1 Target"), "Keep your health above 50%");
    EXPECT_EQ(TextOf("Side Meter 1 Progress"), "100%");
    EXPECT_EQ(TextOf("Side Meter 2 Target"), "Complete the mission in 00:47");
    EXPECT_EQ(TextOf("Side Meter 2 Progress"), m_Sides[1]->ProgressDisplay());
    EXPECT_EQ(TextOf("Side Meter 2 Progress"), "00:03") << "the clock runs from the FLY tap";

    Varnel::Player::Instance()->Health()->TakeDamage(0.7f, true, true);
    Step();
    EXPECT_EQ(TextOf("Side Meter 1 Progress"), m_Sides[0]->ProgressDisplay());
    EXPECT_FALSE(m_Sides[0]->Met());
}

TEST_F(ObjectiveScreensTest, TheResultsTickTheObjectivesMetAndCrossTheOnesMissed)
{
    OpenMission(Varnel::LevelSceneType::Volcanic, 0);
    Tap(Named("Briefing Start"));
    Step(30);
    // The hull drops below half: that star is gone; the clock is still well inside the limit.
    Varnel::Player::Instance()->Health()->TakeDamage(0.7f, true, true);
    Step();
    ASSERT_FALSE(m_Sides[0]->Met());
    ASSERT_TRUE(m_Sides[1]->Met());
    Win();
    ASSERT_TRUE(Shown("Level Completed Panel"));

    EXPECT_EQ(SpriteOf("Side Result 1 Mark"), "cross");
    EXPECT_EQ(TextOf("Side Result 1 Target"), "Keep your health above 50%");
    EXPECT_EQ(TextOf("Side Result 1 Progress"), m_Sides[0]->ProgressDisplay());
    EXPECT_EQ(SpriteOf("Side Result 2 Mark"), "check");
    EXPECT_EQ(TextOf("Side Result 2 Target"), "Complete the mission in 00:47");
    EXPECT_FALSE(Shown("Side Result 3"));
    const Engine::Image* missed = Named("Side Result 1 Mark").GetComponent<Engine::Image>();
    const Engine::Image* met = Named("Side Result 2 Mark").GetComponent<Engine::Image>();
    EXPECT_NE(missed->color, met->color) << "a cross and a tick must not look alike";
    EXPECT_TRUE(Shown("Main Result"));
}

} // namespace
} // namespace VarnelTest
