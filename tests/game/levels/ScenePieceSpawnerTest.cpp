/*
 * Checks the endless course built from a chain of pieces. At the start the spawner takes over the
 * default pieces and attaches one from its pool; each midpoint the player passes then retires the
 * oldest piece to the back of the pool, if three are chained, and attaches the piece at the front.
 * Once the course is ended, a midpoint places the gate at the end of the chain instead. Pieces are
 * reused, so the active chain and the pool together always hold the same set.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/levels/ScenePiece.h"
#include "game/levels/ScenePieceSet.h"
#include "game/levels/ScenePieceSpawner.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::GameObject;
using Varnel::ScenePiece;
using Varnel::ScenePieceSpawner;

constexpr const char* Midpoint = "Scene Piece Midpoint";

// Pieces 10 long; each is named so the chain can be read as a list of names.
class ScenePieceSpawnerTest : public VarnelTest::EngineFixture
{
protected:
    // The spawn point is a child 10 ahead of the root, so it moves with the piece and marks where
    // the next one goes.
    static ScenePiece& Build(GameObject& root)
    {
        GameObject* next = GameObject::Create("Next", &root);
        next->GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        return root.AddConfigured<ScenePiece>([&](ScenePiece& p)
                                              { p.nextSpawnPoint = &next->GetTransform(); });
    }
    static ScenePiece* Template(const std::string& name) { return &Build(*GameObject::CreateTemplate(name)); }
    // Default pieces already stand in the scene, so the caller must space them 10 apart for the
    // chain to have no gaps.
    static ScenePiece* Placed(const std::string& name, float z)
    {
        GameObject* root = GameObject::Create(name);
        root->GetTransform().SetPosition({0.0f, 0.0f, z});
        return &Build(*root);
    }

    // One instance per template keeps the pool in template order and the expected names
    // predictable. Both lists are moved from inside the lambda, which therefore may run only once.
    ScenePieceSpawner& MakeSpawner(std::vector<ScenePiece*> templates, std::vector<ScenePiece*> defaults)
    {
        gate = GameObject::Create("Gate");
        return GameObject::Create("Spawn Manager")
            ->AddConfigured<ScenePieceSpawner>(
                [&](ScenePieceSpawner& s)
                {
                    s.templates = std::move(templates);
                    s.defaultPieces = std::move(defaults);
                    s.poolSize = 1;
                    s.startStop = gate;
                });
    }

    // Names come out in pool order, so comparing them checks the order of the chain as well as its
    // members.
    static std::vector<std::string> Names(const std::vector<Engine::Handle<ScenePiece>>& pieces)
    {
        std::vector<std::string> names;
        for (const ScenePiece* piece : Engine::LivePointers(pieces))
        {
            names.push_back(piece->GetGameObject().Name());
        }
        return names;
    }

    GameObject* gate = nullptr;
};

TEST_F(ScenePieceSpawnerTest, EachMidpointRetiresTheOldestPieceOnceTheChainHoldsThreeAndAttachesTheNext)
{
    ScenePiece* first = Placed("D1", 0.0f);
    ScenePiece* second = Placed("D2", 10.0f);
    ScenePieceSpawner& spawner =
        MakeSpawner({Template("A"), Template("B"), Template("C"), Template("D")}, {first, second});
    int spawns = 0;
    // Added before the first frame, because the spawner attaches its first piece during that frame
    // and the event would otherwise be missed.
    spawner.OnSpawn.Add([&spawns] { ++spawns; });
    Frame();

    EXPECT_EQ(Names(spawner.activePool), (std::vector<std::string>{"D1", "D2", "A"}));
    // D2 starts at 10 and is 10 long, so A goes to 20; the same step puts B at 30 below.
    EXPECT_EQ(spawner.activePool.back()->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 20.0f));
    EXPECT_FALSE(gate->ActiveSelf()) << "two default pieces hide the gate at the spawn of the start";

    spawner.HandleOnPlayerTriggerEnter(Midpoint);
    EXPECT_EQ(Names(spawner.activePool), (std::vector<std::string>{"D2", "A", "B"}));
    // A and B have left the front of the pool, and the retired D1 queues behind C and D.
    EXPECT_EQ(Names(spawner.instancePool), (std::vector<std::string>{"C", "D", "D1"}));
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_TRUE(spawner.activePool.back()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(spawner.activePool.back()->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 30.0f));
    EXPECT_EQ(spawns, 2); // the spawn at start and the one of the midpoint
}

TEST_F(ScenePieceSpawnerTest, WithoutRandomChoicePiecesComeBackInTheOrderTheyWereRetired)
{
    ScenePieceSpawner& spawner =
        MakeSpawner({Template("A"), Template("B"), Template("C")}, {Placed("D", 0.0f)});
    Frame();
    std::vector<std::string> attached;
    for (int i = 0; i < 8; ++i)
    {
        spawner.HandleOnPlayerTriggerEnter(Midpoint);
        attached.push_back(spawner.activePool.back()->GetGameObject().Name());
    }
    // Chain after start: D, A. Retiring starts once three are chained; D is the first back.
    EXPECT_EQ(attached, (std::vector<std::string>{"B", "C", "D", "A", "B", "C", "D", "A"}));
    // The first midpoint finds two pieces and only adds; from the second on each retires one and
    // adds one, so the length stays at three.
    EXPECT_EQ(spawner.activePool.size(), 3u);
    // D stands at 0 and A at 10, so the first attached piece is at 20 and the eighth at 20 + 7 *
    // 10 = 90.
    EXPECT_FLOAT_EQ(spawner.activePool.back()->GetTransform().Position().z, 90.0f);
}

TEST_F(ScenePieceSpawnerTest, OnceTheCourseIsEndedAMidpointShowsTheGateAtTheEndOfTheChainAndAddsNothing)
{
    ScenePieceSpawner& spawner =
        MakeSpawner({Template("A"), Template("B"), Template("C")}, {Placed("D", 0.0f)});
    Frame();
    EXPECT_TRUE(gate->ActiveSelf()) << "one default piece: the gate stays up for the start";
    // The chain is now D, A, B, with B standing at 20.
    spawner.HandleOnPlayerTriggerEnter(Midpoint);
    EXPECT_FALSE(gate->ActiveSelf());

    spawner.EndCourse();
    // Retiring goes on after the end: three pieces are chained, so D leaves, but nothing takes its
    // place. The gate goes to the end of B, 20 + 10 = 30.
    spawner.HandleOnPlayerTriggerEnter(Midpoint);
    EXPECT_EQ(Names(spawner.activePool), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(gate->ActiveSelf());
    EXPECT_EQ(gate->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 30.0f));

    // With two pieces left the chain is too short to retire from, so its end, and with it the
    // gate, no longer moves.
    spawner.HandleOnPlayerTriggerEnter(Midpoint); // later midpoints keep it at the same end
    EXPECT_EQ(gate->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 30.0f));
    EXPECT_EQ(Names(spawner.activePool), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ScenePieceSpawnerTest, OnlyTheMidpointTagExtendsTheChain)
{
    ScenePieceSpawner& spawner = MakeSpawner({Template("A"), Template("B")}, {});
    Frame();
    ASSERT_EQ(Names(spawner.activePool), (std::vector<std::string>{"A"}));
    // Without default pieces the chain begins at the world origin.
    EXPECT_EQ(spawner.activePool.front()->GetTransform().Position(), glm::vec3(0.0f));
    // The tag is compared exactly, including case, so the lower-case spelling is ignored like any
    // other tag.
    for (const char* other : {"Obstacle", "Pole", "Start Stop", "scene piece midpoint", ""})
    {
        spawner.HandleOnPlayerTriggerEnter(other);
    }
    EXPECT_EQ(spawner.activePool.size(), 1u);
}

TEST_F(ScenePieceSpawnerTest, AnEmptyPoolAddsNothingAndTheChainStaysWhereItWas)
{
    ScenePieceSpawner& spawner = MakeSpawner({Template("A")}, {});
    Frame();
    // The only piece is on the chain and a chain of one retires nothing, so the pool stays empty
    // and there is nothing to attach.
    spawner.HandleOnPlayerTriggerEnter(Midpoint);
    EXPECT_EQ(Names(spawner.activePool), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(spawner.instancePool.empty());
}

TEST_F(ScenePieceSpawnerTest, ARecycledObstacleGroupFacesEitherWay)
{
    GameObject* root = GameObject::CreateTemplate("Set Piece");
    GameObject* group = GameObject::Create("Group", root);
    group->AddComponent<Varnel::ScenePieceSet>();
    ScenePiece& piece = Build(*root);
    ScenePieceSpawner& spawner = MakeSpawner({&piece, Template("B"), Template("C")}, {});
    Frame();
    bool seen[2] = {false, false};
    // With three pieces in all, the set piece is retired and attached again at midpoints 3, 6 and
    // so on up to 39. These 13 returns give both directions ample chance to turn up.
    for (int i = 0; i < 40; ++i)
    {
        spawner.HandleOnPlayerTriggerEnter(Midpoint);
        for (ScenePiece* active : Engine::LivePointers(spawner.activePool))
        {
            if (active->GetGameObject().Name() != "Set Piece")
            {
                continue;
            }
            // The turn is made on the group inside the piece, not on the piece itself, so the
            // spawn point stays ahead and the chain runs straight on.
            const float yaw = active->GetTransform().Find("Group")->LocalEulerAngles().y;
            EXPECT_TRUE(std::abs(yaw) < 0.01f || std::abs(yaw - 180.0f) < 0.01f) << yaw;
            // Slot 1 stands for a group turned by 180 degrees, slot 0 for one left as built; the
            // same placement may be noted several times while it stays on the chain.
            seen[std::abs(yaw - 180.0f) < 0.01f ? 1 : 0] = true;
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

} // namespace
