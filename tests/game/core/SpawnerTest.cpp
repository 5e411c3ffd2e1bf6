/*
 * Exercises the object pool behind the spawner with a small test component. An instance starts
 * inactive in instancePool, moves to activePool when spawned, and returns at a periodic refresh
 * once it has been switched off. Tests set up a spawner, run a frame so that its start fills the
 * pool, then spawn and step time to watch instances move between the two lists.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/core/Spawner.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

class Drone : public Component
{
public:
    // Set on the template and carried over to its copies, so it tells which template an instance
    // came from.
    int kind = 0;
    // Counts Start calls, which shows whether an instance has ever been switched on for a frame.
    int starts = 0;
    void Start() override { ++starts; }
};

// Starts the warm-up sequence after the base start has run. The sequence is started for every
// spawner here, and warmUpPool decides whether it switches anything on.
class DroneSpawner : public Varnel::Spawner<Drone>
{
protected:
    void OnStart() override
    {
        Spawner<Drone>::OnStart();
        StartSequence(WarmUpPool());
    }
};

class SpawnerTest : public VarnelTest::EngineFixture
{
protected:
    Drone* MakeTemplate(int kind)
    {
        GameObject* root = GameObject::CreateTemplate("Drone " + std::to_string(kind));
        Drone& drone = root->AddComponent<Drone>();
        drone.kind = kind;
        return &drone;
    }

    // The fields are set inside the configuration callback, so they are in place before the first
    // frame starts the spawner. The pool itself exists only after that frame.
    DroneSpawner& MakeSpawner(int poolSize, std::vector<Drone*> templates)
    {
        return GameObject::Create("Spawner")->AddConfigured<DroneSpawner>(
            [&](DroneSpawner& spawner)
            {
                spawner.poolSize = poolSize;
                spawner.templates = std::move(templates);
            });
    }
};

TEST_F(SpawnerTest, ThePoolHoldsEveryTemplateInBlocksAndInactive)
{
    DroneSpawner& spawner = MakeSpawner(3, {MakeTemplate(1), MakeTemplate(2)});
    Frame();
    ASSERT_EQ(spawner.instancePool.size(), 6u);
    // Three copies of the first template, then three of the second: 2 templates times a pool size
    // of 3 makes 6.
    const int expected[] = {1, 1, 1, 2, 2, 2};
    for (std::size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(spawner.instancePool[i]->kind, expected[i]);
        EXPECT_FALSE(spawner.instancePool[i]->GetGameObject().ActiveInHierarchy());
    }
    spawner.PreparePool(); // a second build changes nothing
    EXPECT_EQ(spawner.instancePool.size(), 6u);
}

TEST_F(SpawnerTest, SpawningHandsOutTheFirstInstanceAndAnEmptyPoolDoesNothing)
{
    DroneSpawner& spawner = MakeSpawner(1, {MakeTemplate(1)});
    int spawns = 0;
    // Counts successful spawns only: the second Spawn below finds the pool empty and must not
    // raise the event.
    spawner.OnSpawn.Add([&spawns] { ++spawns; });
    Frame();
    spawner.Spawn(glm::vec3(1.0f, 2.0f, 3.0f));
    ASSERT_EQ(spawner.activePool.size(), 1u);
    Drone* drone = spawner.activePool.front().Get();
    EXPECT_TRUE(drone->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(drone->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));

    spawner.Spawn(glm::vec3(0.0f));
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(spawner.activePool.size(), 1u);
}

// Something destroyed pooled instances instead of switching them off (a scene piece
// removed by hand, a cleanup that went too far): the pool must not hand them out or touch
// them again, waiting or handed out.
TEST_F(SpawnerTest, AnInstanceDestroyedByOthersIsDroppedNotHandedOut)
{
    DroneSpawner& spawner = MakeSpawner(3, {MakeTemplate(1)});
    Frame();
    spawner.Spawn(glm::vec3(0.0f));
    ASSERT_EQ(spawner.activePool.size(), 1u);
    // Of three instances, one is handed out and two wait. Destroying the first of each group
    // leaves lastWaiting as the only one that can still be spawned.
    Drone* handedOut = spawner.activePool.front().Get();
    Drone* firstWaiting = spawner.instancePool.front().Get();
    Drone* lastWaiting = spawner.instancePool.back().Get();
    GameObject::Destroy(&handedOut->GetGameObject());
    GameObject::Destroy(&firstWaiting->GetGameObject());
    // 40 frames are about 0.67 s, longer than the 0.5 s between refreshes, so at least one refresh
    // meets the destroyed entry.
    Frames(40); // destruction is deferred; the refresh walks the handed-out list meanwhile

    spawner.Spawn(glm::vec3(4.0f, 0.0f, 0.0f));
    ASSERT_EQ(spawner.activePool.size(), 1u);
    EXPECT_EQ(spawner.activePool.front().Get(), lastWaiting);
    EXPECT_TRUE(lastWaiting->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(spawner.instancePool.empty());
    spawner.Spawn(glm::vec3(0.0f)); // nothing left: nothing happens
    EXPECT_EQ(spawner.activePool.size(), 1u);
}

TEST_F(SpawnerTest, ASelfDeactivatedInstanceComesBackAtTheNextRefreshNotBefore)
{
    DroneSpawner& spawner = MakeSpawner(1, {MakeTemplate(1)});
    Frame();
    spawner.Spawn(glm::vec3(0.0f));
    Drone* drone = spawner.activePool.front().Get();
    Frames(10); // the refresh after spawning is due 0.5 s after the first one
    // Switching an instance off does not return it by itself. Until a refresh finds it inactive it
    // stays in activePool, so the Spawn below has nothing to hand out.
    drone->GetGameObject().SetActive(false);
    spawner.Spawn(glm::vec3(0.0f));
    EXPECT_TRUE(spawner.instancePool.empty()); // not back yet
    // Together with the ten frames above this makes 41, past the 30 that a refresh takes to come
    // round.
    Frames(31);
    ASSERT_EQ(spawner.instancePool.size(), 1u);
    EXPECT_TRUE(spawner.activePool.empty());
    spawner.Spawn(glm::vec3(0.0f));
    EXPECT_TRUE(drone->GetGameObject().ActiveInHierarchy());
}

TEST_F(SpawnerTest, AutoSpawnFiresOnTheFirstFrameAfterZeroThenEveryTwoFrequencies)
{
    DroneSpawner& spawner = GameObject::Create("Spawner")->AddConfigured<DroneSpawner>(
        [&](DroneSpawner& s)
        {
            // A pool of ten keeps the spawn count from being limited by an empty pool.
            s.poolSize = 10;
            s.templates = {MakeTemplate(1)};
            s.autoSpawn = true;
            // Two frequencies of 0.5 s make one second, or 60 frames. The first spawn falls on
            // frame 1, so frame 59 still shows one and frame 62 shows two.
            s.spawnFrequency = 0.5f;
        });
    Frame();
    EXPECT_EQ(spawner.activePool.size(), 1u);
    Frames(58); // just under one second after the first spawn
    EXPECT_EQ(spawner.activePool.size(), 1u);
    Frames(3);
    EXPECT_EQ(spawner.activePool.size(), 2u);
}

TEST_F(SpawnerTest, SpawningWithoutAPlayerUsesTheOffsetFromTheOrigin)
{
    DroneSpawner& spawner = MakeSpawner(1, {MakeTemplate(1)});
    // With no player in the scene the offset is added to the origin, so the spawn position equals
    // the offset itself.
    spawner.SetOffsetFromPlayer({0.0f, 5.0f, 100.0f});
    Frame();
    spawner.Spawn();
    ASSERT_EQ(spawner.activePool.size(), 1u);
    EXPECT_EQ(spawner.activePool.front()->GetTransform().Position(), glm::vec3(0.0f, 5.0f, 100.0f));
}

TEST_F(SpawnerTest, AWarmedPoolHasStartedEveryInstanceApartAndSwitchedItOffAgain)
{
    DroneSpawner& spawner = MakeSpawner(2, {MakeTemplate(1), MakeTemplate(2)});
    // Has to be set before the first frame, because the warm-up sequence starts there.
    spawner.warmUpPool = true;
    Frame(); // the pool is made and switched on
    ASSERT_EQ(spawner.instancePool.size(), 4u);
    for (Drone* drone : Engine::LivePointers(spawner.instancePool))
    {
        EXPECT_TRUE(drone->GetGameObject().ActiveSelf());
        for (Drone* other : Engine::LivePointers(spawner.instancePool))
        {
            // Parked apart: nothing parked can touch anything else parked.
            const float apart =
                glm::length(drone->GetTransform().Position() - other->GetTransform().Position());
            // The loops also pair each instance with itself at distance 0, which the first half of
            // the condition lets through.
            EXPECT_TRUE(drone == other || apart >= 50.0f);
        }
    }
    // Spawn takes the front of the pool, so this pointer is fetched first. Spawning in the middle
    // of the warm-up checks that the later switch-off covers only instances still waiting.
    Drone* handedOut = spawner.instancePool.front().Get();
    spawner.Spawn(glm::vec3(0.0f));
    Frames(2); // the warm frame's Starts run, then the pool goes back to sleep
    for (Drone* drone : Engine::LivePointers(spawner.instancePool))
    {
        // Exactly one Start each: it ran during the warm-up, and switching the instance off did
        // not lead to another.
        EXPECT_EQ(drone->starts, 1);
        EXPECT_FALSE(drone->GetGameObject().ActiveSelf());
    }
    EXPECT_TRUE(handedOut->GetGameObject().ActiveSelf()) << "one handed out during the warm-up stays on";
}

TEST_F(SpawnerTest, APoolIsNotWarmedUnlessAsked)
{
    DroneSpawner& spawner = MakeSpawner(2, {MakeTemplate(1)});
    Frames(2);
    for (Drone* drone : Engine::LivePointers(spawner.instancePool))
    {
        EXPECT_FALSE(drone->GetGameObject().ActiveSelf());
        // An instance that has never been active has not had its Start called.
        EXPECT_EQ(drone->starts, 0);
    }
}

} // namespace
