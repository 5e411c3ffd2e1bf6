/*
 * Covers objectives that are met by destroying enemies or bosses, from the formulas that set their
 * targets to their effect on a running mission. Kills enter through the AIManager's enemies or the
 * bosses an objective spawns, and reach both the objective's progress and the GameplayManager's
 * run totals. The first fixture has no level manager, so targets are the authored ones. The second
 * selects a boss level first and lets the GameplayManager find its main objective from it.
 * Objectives made inside a test are initialized by hand and reset while the mission still exists.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "game/combat/AIManager.h"
#include "game/combat/BossJetLibrary.h"
#include "game/combat/Destructible.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/mission/BossLevelObjective.h"
#include "game/mission/CombatLevelObjective.h"
#include "game/mission/CombatObjective.h"
#include "game/mission/CoopLevelObjective.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/KillCountObjective.h"
#include "game/mission/ObjectiveLibrary.h"
#include "support/EngineFixture.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Varnel::GameplayManager;
using Varnel::Combat::AIManager;
using Varnel::Combat::Destructible;
using namespace Varnel::ObjectiveSystem;

// Full health is 10, so the single hit of 100 used by the tests is a kill. The enemy is registered
// with the AIManager because that is how its death reaches the run and the objectives.
Destructible& AddEnemy(AIManager& ai)
{
    auto& enemy = Engine::GameObject::Create("Enemy")->AddComponent<Destructible>();
    enemy.SetFullHealth(10.0f);
    ai.AddEnemy(&enemy);
    return enemy;
}

// A mission with its run controller and AI registries, no level: authored targets.
class CombatObjectivesTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_AI = &Engine::GameObject::Create("AI Manager")->AddComponent<AIManager>();
        m_Gameplay = &Engine::GameObject::Create("Gameplay Manager")->AddComponent<GameplayManager>();
        Frame();
    }
    void TearDown() override
    {
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }
    AIManager* m_AI = nullptr;
    GameplayManager* m_Gameplay = nullptr;
};

TEST_F(CombatObjectivesTest, KillsCountForTheRunAndTheObjectiveWhichStopsAtItsTarget)
{
    CombatObjective combat;
    combat.m_Target = 5.0f;
    combat.Initialize();
    combat.Initialize(); // again in the same mission: still one step per kill
    int met = 0;
    combat.OnObjectiveMet().Add([&met] { ++met; });
    for (int i = 0; i < 6; ++i)
    {
        AddEnemy(*m_AI).TakeDamage(100.0f, false);
    }
    EXPECT_EQ(m_Gameplay->KilledEnemies(), 6);
    EXPECT_EQ(combat.Progress(), 5.0f);
    EXPECT_EQ(combat.ProgressDisplay(), "5/5");
    EXPECT_EQ(combat.FullTargetDisplay(), "Defeat 5 enemies");
    EXPECT_TRUE(combat.Met());
    // This count also guards the double Initialize above. With one step per kill, kills five and
    // six each announce the target. With two steps per kill there would be twelve steps, eight of
    // them at or past the target, while the clamped progress would still read 5.
    EXPECT_EQ(met, 2) << "the fifth kill and the clamped sixth";
    combat.Reset();
}

TEST_F(CombatObjectivesTest, ACoopMissionIsLostWithAFriendAndWinnableAgainAfterARevive)
{
    Engine::GameObject* escort = Engine::GameObject::CreateTemplate("Escort");
    escort->AddComponent<Destructible>().SetMaxHealth(50.0f);
    CoopLevelObjective coop;
    coop.m_Target = 1.0f;
    // The null entry is passed over: one friendly is spawned for two list entries.
    coop.friendlyTemplates = {escort, nullptr};
    int losses = 0;
    m_Gameplay->OnLoseGame.Add([&losses] { ++losses; });
    coop.Initialize();
    ASSERT_EQ(coop.Friendlies().size(), 1u);
    Destructible* friendly = coop.Friendlies()[0].Get();
    ASSERT_NE(friendly, nullptr);
    EXPECT_EQ(friendly->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(friendly->Health(), 50.0f);

    AddEnemy(*m_AI).TakeDamage(100.0f, false);
    EXPECT_TRUE(coop.Met());

    friendly->TakeDamage(100.0f, false);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(m_Gameplay->GamePaused());
    // The kill target of 1 stays reached, but a dead friendly alone keeps the objective from being
    // met. Once the escort has its health back it is met again without another kill.
    EXPECT_FALSE(coop.Met());

    m_Gameplay->Revive();
    friendly->ResetHealth(); // the escort's own revive handling
    EXPECT_TRUE(coop.Met());
    EXPECT_FALSE(m_Gameplay->GamePaused());

    coop.Reset();
    // The escort has full health again, so this hit kills it a second time. The loss count would
    // go to 2 if the objective were still listening.
    friendly->TakeDamage(100.0f, false);
    EXPECT_EQ(losses, 1) << "a reset objective no longer hears the escort";
}

TEST_F(CombatObjectivesTest, LevelTargetsForKillsFollowTheSquareRootOfDifficulty)
{
    struct Case
    {
        float d;
        float multiplier;
        float target;
    };
    // The target is 5 x multiplier x the square root of d, rounded up. For d 2 that is 7.07,
    // giving 8; a multiplier of 1.5 at d 1 makes 7.5, also 8; d 4 gives exactly 10. The 7.07 case
    // tells rounding up from rounding to nearest.
    for (const Case& c :
         {Case{1.0f, 1.0f, 5.0f}, Case{2.0f, 1.0f, 8.0f}, Case{1.0f, 1.5f, 8.0f}, Case{4.0f, 1.0f, 10.0f}})
    {
        EXPECT_EQ(CombatObjective::TargetFor(c.multiplier, c.d), c.target)
            << "d " << c.d << " x" << c.multiplier;
    }
    KillCountObjective authored;
    authored.m_Target = 3.0f;
    authored.computeTargetByLevel = true;
    authored.Initialize(); // without a level manager the authored target stays
    EXPECT_EQ(authored.Target(), 3.0f);
    authored.Reset();
}

TEST_F(CombatObjectivesTest, TheBossTemplateStepsUpEveryTwoPointsAndStopsAtTheLibrarysEnd)
{
    struct Case
    {
        float d;
        float lowest;
        int templates;
        int index;
    };
    // The index is (d - lowest) / 2 rounded down, then held between 0 and the last template. So
    // 2.99 gives 0.995 and stays at 0, while 3 gives 1. With two templates d 9 would give 4 and is
    // held at 1, and 0.5, below the lowest, is held at 0. An empty library has no valid index and
    // yields -1.
    for (const Case& c :
         {Case{5.0f, 1.0f, 4, 2}, Case{1.5f, 1.0f, 4, 0}, Case{2.99f, 1.0f, 4, 0}, Case{3.0f, 1.0f, 4, 1},
          Case{9.0f, 1.0f, 2, 1}, Case{0.5f, 1.0f, 3, 0}, Case{5.0f, 1.0f, 0, -1}})
    {
        EXPECT_EQ(BossLevelObjective::TemplateIndexFor(c.d, c.lowest, c.templates), c.index)
            << "d " << c.d << ", " << c.templates << " templates";
    }
}

TEST_F(CombatObjectivesTest, TheObjectiveLibraryKnowsTheCombatKindsAndTheirFields)
{
    const ScratchContentFile file(R"({"objectives": [
        {"id": "kills", "type": "Combat", "target": 4},
        {"id": "combat-level", "type": "CombatLevel", "enemyCountMultiplier": 1.5},
        {"id": "coop", "type": "CoopLevel", "enemyCountMultiplier": 2},
        {"id": "kill-count", "type": "KillCount", "target": 6, "computeTargetByLevel": true},
        {"id": "boss", "type": "BossLevel", "bossCount": 2}]})");
    ObjectiveLibrary library;
    ASSERT_TRUE(library.Load(file.Path()));
    EXPECT_NE(dynamic_cast<CombatObjective*>(library.Find("kills")), nullptr);
    // A cast to a reference throws on the wrong type, where the pointer cast above gives null.
    // Either way an entry built as another kind fails the test.
    EXPECT_FLOAT_EQ(dynamic_cast<CombatLevelObjective&>(*library.Find("combat-level")).enemyCountMultiplier,
                    1.5f);
    EXPECT_FLOAT_EQ(dynamic_cast<CoopLevelObjective&>(*library.Find("coop")).enemyCountMultiplier, 2.0f);
    EXPECT_TRUE(dynamic_cast<KillCountObjective&>(*library.Find("kill-count")).computeTargetByLevel);
    EXPECT_EQ(dynamic_cast<BossLevelObjective&>(*library.Find("boss")).bossCount, 2);

    // One bad value per file: a negative count, a number in place of a boolean and a string in
    // place of a number. Each must fail the whole load and leave no objective behind.
    for (const char* bad :
         {R"({"objectives": [{"id": "b", "type": "BossLevel", "bossCount": -1}]})",
          R"({"objectives": [{"id": "k", "type": "KillCount", "computeTargetByLevel": 1}]})",
          R"({"objectives": [{"id": "c", "type": "CombatLevel", "enemyCountMultiplier": "x"}]})"})
    {
        const ScratchContentFile badFile(bad);
        ObjectiveLibrary rejected;
        EXPECT_FALSE(rejected.Load(badFile.Path())) << bad;
        EXPECT_TRUE(rejected.Objectives().empty());
    }
}

// A boss world after an easy first world: the level manager selects level 0 of the boss
// world (difficulty 5, the first world's is 1) before the mission starts.
class BossLevelTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        AddScene("easy", 1).SetDifficulty(1.0f);
        m_BossWorld = &AddScene("bosses", 1);
        m_BossWorld->SetDifficulty(5.0f);
        m_BossWorld->levels[0].type = Varnel::LevelType::Boss;
        // The level gets an objective of its own so that the test can tell the two apart: on a
        // boss level the world's bossObjective must win over this one.
        m_BossWorld->levels[0].mainObjective = &m_LevelsOwn;
        for (int i = 0; i < 4; ++i)
        {
            // Each template has its own name, so a spawned boss shows which index was picked. Four
            // of them keep the expected index 2 clear of the upper limit.
            Engine::GameObject* boss = Engine::GameObject::CreateTemplate("Boss " + std::to_string(i));
            boss->AddComponent<Destructible>().SetMaxHealth(3.0f);
            m_Bosses.templates.push_back(boss);
        }
        m_Objective.m_Id = "boss";
        m_Objective.library = &m_Bosses;
        m_Objective.bossCount = 2;
        m_BossWorld->bossObjective = &m_Objective;
        m_Manager = &Engine::GameObject::Create("Level Manager")
                         ->AddConfigured<Varnel::LevelManager>([&](Varnel::LevelManager& m)
                                                               { m.levelLibrary = &library; });
        m_Manager->SetScene(m_BossWorld, 0);
    }
    void TearDown() override
    {
        Varnel::GameManager::SetGamePaused(false);
        LevelCatalogueFixture::TearDown();
    }
    Varnel::LevelScene* m_BossWorld = nullptr;
    // Declared before the objective that points to it, so it is destroyed after it.
    Varnel::Combat::BossJetLibrary m_Bosses;
    BossLevelObjective m_Objective;
    CombatObjective m_LevelsOwn;
    Varnel::LevelManager* m_Manager = nullptr;
};

TEST_F(BossLevelTest, ABossLevelsMainObjectiveIsTheWorldsBossObjectiveWhichBringsAndCountsTheBosses)
{
    auto& gameplay = Engine::GameObject::Create("Gameplay Manager")->AddComponent<GameplayManager>();
    // The run controller needs this frame to take up the main objective, which spawns the bosses.
    Frame();
    ASSERT_EQ(gameplay.MainObjective(), &m_Objective);
    EXPECT_EQ(m_Objective.Target(), 2.0f);
    EXPECT_EQ(m_Objective.FullTargetDisplay(), "Defeat 2 bosses");
    ASSERT_EQ(m_Objective.Bosses().size(), 2u);
    for (const auto& boss : m_Objective.Bosses())
    {
        ASSERT_NE(boss.Get(), nullptr);
        EXPECT_EQ(boss->GetGameObject().Name(), "Boss 2") << "(5 - 1) x 0.5 steps up the library";
        EXPECT_EQ(boss->GetTransform().Position(), glm::vec3(0.0f));
    }
    // The damage equals the template's maximum health of 3, so one hit kills. One boss of two
    // leaves the progress at 1 and the objective unmet.
    m_Objective.Bosses()[0]->TakeDamage(3.0f, false);
    EXPECT_EQ(m_Objective.Progress(), 1.0f);
    EXPECT_FALSE(m_Objective.Met());
    m_Objective.Bosses()[1]->TakeDamage(3.0f, false);
    EXPECT_TRUE(m_Objective.Met());
}

} // namespace
} // namespace VarnelTest
