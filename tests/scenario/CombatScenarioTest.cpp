// Air combat as a player meets it, through the input layer: a click fires at the locked
// enemy, and a jet that does not fight back is shot down, offered a repair and flies on.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombatController.h"
#include "game/player/PlayerHealth.h"

namespace VarnelTest
{
namespace
{

using Varnel::GameManager;
using Varnel::GameplayManager;
using Varnel::LevelType;

class CombatScenarioTest : public ScreenFixture
{
protected:
    // The world's first level flown as `type`, its briefing closed.
    void FlyMission(Varnel::LevelSceneType world, LevelType type)
    {
        Varnel::LevelManager* levels = Varnel::LevelManager::Instance();
        ASSERT_NE(levels, nullptr);
        Varnel::LevelScene* scene = levels->levelLibrary->GetScene(SceneIndexOf(world));
        ASSERT_NE(scene, nullptr);
        levels->SetScene(scene, 0);
        scene->levels.front().type = type;
        ASSERT_TRUE(Engine::SceneManager::LoadScene(levels->SceneToLoad()));
        Step(5);
        ASSERT_TRUE(Shown("Briefing"));
        Tap(Named("Briefing Start"));
        Step(5);
        ASSERT_FALSE(GameManager::GamePaused());
    }

    static Varnel::PlayerCombatController* Weapons()
    {
        Varnel::Player* player = Varnel::Player::Instance();
        return player ? player->CombatController() : nullptr;
    }
};

TEST_F(CombatScenarioTest, AClickAnywhereFiresOneMissileAtTheLockedEnemy)
{
    FlyMission(Varnel::LevelSceneType::Aquatic, LevelType::Combat);
    ASSERT_NE(Weapons(), nullptr);
    GameplayManager* gameplay = GameplayManager::Instance();
    const int shotsBefore = gameplay->MissileShots();
    // Clicks while nothing is locked launch nothing and cost nothing.
    Tap(Named("Objective Progress"));
    EXPECT_EQ(gameplay->MissileShots(), shotsBefore);

    // The first wave closes in ahead of the jet, which flies straight on.
    for (int frame = 0; frame < 60 * 20 && !Weapons()->HasValidTarget(); ++frame)
    {
        Step();
    }
    ASSERT_TRUE(Weapons()->HasValidTarget()) << "no enemy came into the sight";
    const int freeBefore = Weapons()->FreeMissiles();
    const glm::vec2 anywhere(200.0f, 900.0f); // away from the pause button and the cockpit strip
    Engine::Input::MouseMove(anywhere);
    Engine::Input::MouseDown(anywhere);
    Step();
    Engine::Input::MouseUp(anywhere);
    Step(2);
    EXPECT_EQ(gameplay->MissileShots(), shotsBefore + 1);
    EXPECT_EQ(Weapons()->FreeMissiles(), freeBefore - 1) << "the meter shows one missile fewer";
    for (int frame = 0; frame < 60 && gameplay->MissileHits() == 0; ++frame)
    {
        Step();
    }
    EXPECT_EQ(gameplay->MissileHits(), 1) << "the homing missile reached its target";
}

TEST_F(CombatScenarioTest, AJetThatDoesNotFightBackIsShotDownAndARepairPutsItBackInTheAir)
{
    // The hardest world's enemies hit hard enough to bring a passive jet down.
    FlyMission(Varnel::LevelSceneType::Volcanic, LevelType::Survival);
    Varnel::PlayerHealth* health = Varnel::Player::Instance()->Health();
    ASSERT_NE(health, nullptr);
    for (int frame = 0; frame < 60 * 240 && !Shown("Revive Panel"); ++frame)
    {
        Step();
    }
    ASSERT_TRUE(Shown("Revive Panel")) << "still flying with hull " << health->Health();
    EXPECT_EQ(health->Health(), 0.0f);
    EXPECT_TRUE(GameManager::GamePaused());

    Tap(Named("Revive Currency"));
    Step(3);
    EXPECT_FALSE(Shown("Revive Panel"));
    EXPECT_FALSE(GameManager::GamePaused());
    EXPECT_EQ(health->Health(), health->BaseHealth());
    EXPECT_EQ(health->Shield(), health->BaseShield());
    const float z = Varnel::Player::Instance()->GetTransform().Position().z;
    Step(30);
    EXPECT_GT(Varnel::Player::Instance()->GetTransform().Position().z, z) << "the jet flies on";
}

} // namespace
} // namespace VarnelTest
