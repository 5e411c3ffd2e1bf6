/*
 * Checks the spawners that keep enemies in the sky from a fixed pool: a group appears at start,
 * and each kill brings a replacement until a total or an objective ends it. A test sets the
 * player's position, the objective or the difficulty, makes a spawner and runs one frame to let it
 * start. It then shoots enemies down one at a time and compares the number flying with the
 * spawner's own count. The last tests cover finding spawners on a shared object and a pool of path
 * probes.
 */
#include <set>

#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/combat/AIPathFinderSpawner.h"
#include "game/combat/BossMinionSpawner.h"
#include "game/combat/EnemyJet.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/SurvivalEnemySpawner.h"

namespace
{

using Engine::GameObject;
using Varnel::Combat::BossMinionSpawner;
using Varnel::Combat::Destructible;
using Varnel::Combat::EnemyGroupSpawner;
using Varnel::Combat::EnemySpawner;
using Varnel::Combat::SurvivalEnemySpawner;

class EnemySpawnerTest : public VarnelTest::CombatFixture
{
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        // A template, not an enemy in the scene: the spawners are given it as the model for their
        // pools.
        GameObject* jet = GameObject::CreateTemplate("Enemy");
        jet->SetTag(std::string(Varnel::Combat::CombatTags::Enemy));
        enemy = &jet->AddComponent<Varnel::Combat::EnemyJet>();
    }

    // Puts the spawner on the test's one spawn object, making that object on first use. Set
    // spawnObject to null beforehand to get a fresh one. Kills reported by all spawners made this
    // way add up in the same counter.
    template <typename Spawner> Spawner& MakeSpawner(int poolSize, int groupSize = -1)
    {
        GameObject* object = spawnObject ? spawnObject : GameObject::Create("Spawn Manager");
        spawnObject = object;
        Spawner& spawner = object->AddConfigured<Spawner>(
            [&](Spawner& s)
            {
                s.templates = {enemy};
                s.poolSize = poolSize;
                // Zero is a real group size and means an empty sky at start. Only a negative value
                // keeps the spawner type's own default, such as three for the boss minions.
                if (groupSize >= 0)
                {
                    s.groupSize = groupSize;
                }
            });
        spawner.OnAIWasKilled.Add([this] { ++killed; });
        return spawner;
    }

    // Goes through both lists and counts what is switched on, so the result does not depend on
    // which list holds an instance.
    static int Flying(const EnemyGroupSpawner& spawner)
    {
        int active = 0;
        for (const auto* list : {&spawner.instancePool, &spawner.activePool})
        {
            for (const Destructible* each : Engine::LivePointers(*list))
            {
                active += each->GetGameObject().ActiveSelf() ? 1 : 0;
            }
        }
        return active;
    }

    // Shoots down the first enemy in the sky and lets the spawner react.
    static void KillOne(EnemyGroupSpawner& spawner)
    {
        for (Destructible* each : Engine::LivePointers(spawner.activePool))
        {
            // Entries that are switched off are passed over. With nothing in the sky no damage is
            // dealt and only the frame runs.
            if (each->GetGameObject().ActiveSelf())
            {
                each->TakeDamage(1e6f, false);
                // One kill per call, because the tests compare the counts after every single kill.
                break;
            }
        }
        Frame();
    }

    Destructible* enemy = nullptr;
    GameObject* spawnObject = nullptr;
    int killed = 0;
};

// Four start and the total is 10, so the first six kills are each replaced and raise the count
// from 4 to 10. From the seventh on nothing follows: three are left flying, then two, one and
// none.
TEST_F(EnemySpawnerTest, AGroupAtStartThenOneForEachKillUntilTheTotalThenAnEmptySky)
{
    EnemySpawner& spawner = MakeSpawner<EnemySpawner>(5, 4);
    Frame();
    EXPECT_EQ(spawner.totalCount, 10) << "no main objective: the authored total";
    EXPECT_EQ(Flying(spawner), 4);
    EXPECT_EQ(spawner.currentCount, 4);
    for (int kill = 1; kill <= 10; ++kill)
    {
        KillOne(spawner);
        EXPECT_EQ(killed, kill);
        EXPECT_EQ(spawner.currentCount, std::min(10, 4 + kill)) << "kill " << kill;
        EXPECT_EQ(Flying(spawner), std::min(4, 10 - kill)) << "kill " << kill;
    }
    EXPECT_EQ(Flying(spawner), 0) << "the tenth kill leaves the sky empty";
    EXPECT_EQ(kills, 10) << "each one an enemy kill for the mission";
}

// A pool of three cannot fill a group of four, yet the count reaches 4. After a kill the instance
// just shot down is the only free one, so it has to be the replacement, with its health restored.
TEST_F(EnemySpawnerTest, AnAttemptOnAnEmptyPoolIsCountedAndTheDeadComeBackAsReplacements)
{
    EnemySpawner& spawner = MakeSpawner<EnemySpawner>(3, 4);
    Frame();
    EXPECT_EQ(Flying(spawner), 3);
    EXPECT_EQ(spawner.currentCount, 4) << "the fourth attempt is counted anyway";

    // Remembered before the kill, since KillOne picks the first active entry of this same list.
    Destructible* first = spawner.activePool.front().Get();
    KillOne(spawner);
    EXPECT_EQ(Flying(spawner), 3) << "the one just shot down flies again";
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(first->Health(), first->MaxHealth());
    EXPECT_EQ(spawner.currentCount, 5);
}

// The objective's 7.9 replaces the authored total of 10 and is cut down to 7, not rounded to 8.
TEST_F(EnemySpawnerTest, TheTotalIsTheMainObjectivesTargetWithoutItsFraction)
{
    SetMainObjective(7.9f);
    EnemySpawner& spawner = MakeSpawner<EnemySpawner>(4, 2);
    Frame();
    EXPECT_EQ(spawner.totalCount, 7);
}

// The player stands at x 12 and z 100. Height follows the player, and z is 200 behind or ahead,
// giving -100 or 300. The x does not follow: it is a whole number from -5 to 4, with 5 left out.
TEST_F(EnemySpawnerTest, EnemiesAppearAtThePlayersHeightFarBehindOrAheadAtAWholeXNearTheMiddle)
{
    player->GetTransform().SetPosition({12.0f, 7.0f, 100.0f});
    EnemySpawner& spawner = MakeSpawner<EnemySpawner>(60, 0);
    // Raised from the authored 10 so that the total does not stand in the way of 60 spawns.
    spawner.totalCount = 60;
    Frame();
    std::set<float> xs;
    std::set<float> zs;
    spawner.Spawn(60);
    for (const Destructible* each : Engine::LivePointers(spawner.activePool))
    {
        const glm::vec3 at = each->GetTransform().Position();
        xs.insert(at.x);
        zs.insert(at.z);
        EXPECT_FLOAT_EQ(at.y, 7.0f);
    }
    EXPECT_EQ(xs, (std::set<float>{-5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(zs, (std::set<float>{-100.0f, 300.0f}));
}

TEST_F(EnemySpawnerTest, ADeathOfAnInstanceNotHandedOutIsIgnored)
{
    EnemySpawner& spawner = MakeSpawner<EnemySpawner>(2, 1);
    Frame();
    ASSERT_EQ(spawner.instancePool.size(), 1u);
    // With a group of one and a pool of two, this instance was never handed out. Its death must
    // not count as a kill or bring a replacement.
    spawner.instancePool.front()->SetHealth(0.0f);
    Frame();
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(spawner.currentCount, 1);
    EXPECT_EQ(spawner.PendingReplacements(), 0);
}

// The 25 kills go far beyond the objective's target of 3, which shows that the number itself stops
// nothing. Replacements end only once the objective reports that it is met, and the next kill then
// leaves one of the two flying.
TEST_F(EnemySpawnerTest, ASurvivalSpawnerReplacesEveryKillUntilTheObjectiveIsMet)
{
    SetMainObjective(3.0f);
    player->GetTransform().SetPosition({12.0f, 7.0f, 0.0f});
    SurvivalEnemySpawner& spawner = MakeSpawner<SurvivalEnemySpawner>(3, 2);
    Frame();
    EXPECT_EQ(Flying(spawner), 2);
    for (int kill = 0; kill < 25; ++kill)
    {
        KillOne(spawner);
        ASSERT_EQ(Flying(spawner), 2) << "kill " << kill << ": no limit";
    }
    EXPECT_EQ(spawner.currentCount, 0) << "nothing is counted";
    for (const Destructible* each : Engine::LivePointers(spawner.activePool))
    {
        EXPECT_FLOAT_EQ(each->GetTransform().Position().x, 12.0f) << "straight behind or ahead";
    }

    objective.met = true;
    KillOne(spawner);
    EXPECT_EQ(Flying(spawner), 1);
}

// The totals follow 10 times the square root, rounded up: difficulty 2 gives 14.14 and so 15, and
// 16 gives exactly 40.
TEST_F(EnemySpawnerTest, MinionsComeUpToATotalThatGrowsWithTheSquareRootOfTheDifficulty)
{
    const std::pair<float, int> cases[] = {{1.0f, 10}, {2.0f, 15}, {16.0f, 40}};
    for (const auto& [difficulty, total] : cases)
    {
        SetDifficulty(difficulty);
        // Gives each difficulty its own object, so that the spawners of earlier cases do not share
        // it.
        spawnObject = nullptr;
        BossMinionSpawner& spawner = MakeSpawner<BossMinionSpawner>(4);
        Frame();
        EXPECT_EQ(spawner.totalCount, total) << difficulty;
        EXPECT_EQ(spawner.currentCount, 3) << "a group of three at start";
        EXPECT_EQ(Flying(spawner), 3);
    }
}

// Three start and the first three kills bring the count to 6, so the last three kills get no
// replacement and the sky is empty.
TEST_F(EnemySpawnerTest, WithoutALevelMinionsStopAfterTheAuthoredSixStraightBehindOrAhead)
{
    player->GetTransform().SetPosition({12.0f, 7.0f, 0.0f});
    BossMinionSpawner& spawner = MakeSpawner<BossMinionSpawner>(3);
    Frame();
    EXPECT_EQ(spawner.totalCount, 6);
    for (int kill = 0; kill < 6; ++kill)
    {
        KillOne(spawner);
    }
    EXPECT_EQ(spawner.currentCount, 6);
    EXPECT_EQ(Flying(spawner), 0);
    EXPECT_EQ(killed, 6);
    // The dead are back in this list and still stand where they last appeared, so their positions
    // can be checked after the fight.
    for (const Destructible* each : Engine::LivePointers(spawner.instancePool))
    {
        const glm::vec3 at = each->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 12.0f);
        EXPECT_TRUE(at.z == -200.0f || at.z == 200.0f) << at.z;
    }
}

TEST_F(EnemySpawnerTest, TheSpawnManagerFindsTheSpawnersOnItsObject)
{
    SurvivalEnemySpawner& enemies = MakeSpawner<SurvivalEnemySpawner>(1, 0);
    // MakeSpawner has to come first, because it is what sets spawnObject.
    auto& probes = spawnObject->AddComponent<Varnel::Combat::AIPathFinderSpawner>();
    auto& manager = spawnObject->AddComponent<Varnel::Combat::SpawnManager>();
    EXPECT_EQ(manager.EnemySpawnerInstance(), &enemies) << "the survival spawner is an enemy spawner";
    EXPECT_EQ(manager.PathFinderSpawner(), &probes);
}

TEST_F(EnemySpawnerTest, TheProbePoolHandsOutItsProbesUntilItIsEmpty)
{
    GameObject* probe = GameObject::CreateTemplate("Probe");
    auto& detector = probe->AddComponent<Varnel::PathDetector>();
    auto& pool = GameObject::Create("Probes")->AddConfigured<Varnel::Combat::AIPathFinderSpawner>(
        [&](Varnel::Combat::AIPathFinderSpawner& s)
        {
            s.templates = {&detector};
            s.poolSize = 2;
        });
    Frame();
    Varnel::PathDetector* first = pool.GetPathDetectorToUse();
    Varnel::PathDetector* second = pool.GetPathDetectorToUse();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.GetPathDetectorToUse(), nullptr);
    // The third request failed and was not counted, unlike an enemy spawner's attempt on an empty
    // pool.
    EXPECT_EQ(pool.spawnCount, 2);
    EXPECT_EQ(pool.activePool.size(), 2u);
    // Whoever asks for a probe has to switch it on.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "handed out, not switched on";
}

} // namespace
