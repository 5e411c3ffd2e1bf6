/*
 * Checks the shift that keeps coordinates small on a long flight: once the registered player is
 * beyond z = 3600, active objects carrying a ResetZ move back by 3600. ResetZ components enter
 * themselves in the SpawnManager's list when they start, so the tests run a frame before they rely
 * on the shift. They move the jet by hand and compare positions after the next frame. The later
 * tests cover destroyed entries, course pieces waiting in the pool, and trails whose points are
 * stored in world space.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/SpawnManager.h"
#include "game/core/LocalPlayer.h"
#include "game/levels/ResetZ.h"
#include "game/levels/ScenePieceSpawner.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::GameObject;
using Varnel::ResetZ;
using Varnel::Combat::SpawnManager;

class FloatingOriginTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        manager = &GameObject::Create("Spawn Manager")->AddComponent<SpawnManager>();
        // The jet carries a ResetZ too, so it shifts with the rest and takes one entry in the
        // manager's list.
        jet = Marked("Jet", 100.0f);
        Varnel::LocalPlayer::Register(&jet->GetTransform());
    }
    void TearDown() override
    {
        Varnel::LocalPlayer::Register(nullptr);
        EngineFixture::TearDown();
    }

    // x and y are not zero, so a shift that touched more than z could be noticed.
    static GameObject* Marked(const std::string& name, float z)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition({1.0f, 2.0f, z});
        object->AddComponent<ResetZ>();
        return object;
    }
    static float Z(const GameObject* object) { return object->GetTransform().Position().z; }

    SpawnManager* manager = nullptr;
    GameObject* jet = nullptr;
};

TEST_F(FloatingOriginTest, PassingTheLimitShiftsEveryActiveMarkedObjectBackOnce)
{
    GameObject* rock = Marked("Rock", 3700.0f);
    GameObject* parked = Marked("Parked", 3500.0f);
    GameObject* unmarked = GameObject::Create("Unmarked");
    unmarked->GetTransform().SetPosition({0.0f, 0.0f, 3650.0f});
    Frame(); // every ResetZ has started and registered
    // Deactivated only after it has registered, so it is its inactive state, not a missing entry,
    // that keeps it from moving.
    parked->SetActive(false);

    jet->GetTransform().SetPosition({1.0f, 2.0f, 3600.0f});
    Frame();
    EXPECT_FLOAT_EQ(Z(jet), 3600.0f) << "exactly on the limit is not beyond it";

    jet->GetTransform().SetPosition({1.0f, 2.0f, 3600.5f});
    // Three frames, to show that the shift happens once: a second one would leave the jet at
    // -3599.5 instead of 0.5.
    Frames(3);
    EXPECT_FLOAT_EQ(Z(jet), 0.5f);
    EXPECT_EQ(jet->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(Z(rock), 100.0f);
    EXPECT_FLOAT_EQ(Z(parked), 3500.0f) << "inactive objects stay where they are";
    EXPECT_FLOAT_EQ(Z(unmarked), 3650.0f);
}

TEST_F(FloatingOriginTest, ARemovedEntryIsSkipped)
{
    GameObject* gone = Marked("Gone", 3700.0f);
    GameObject* kept = Marked("Kept", 3700.0f);
    Frame();
    GameObject::Destroy(gone);
    Frame();
    jet->GetTransform().SetPosition({0.0f, 0.0f, 4000.0f});
    Frame();
    EXPECT_FLOAT_EQ(Z(kept), 100.0f);
    // Jet, Gone and Kept. The destroyed object's entry stays in the list and reads as null, so
    // code walking the list must check each entry.
    EXPECT_EQ(manager->ResetZs.size(), 3u);
    EXPECT_EQ(std::count(manager->ResetZs.begin(), manager->ResetZs.end(), nullptr), 1);
}

TEST_F(FloatingOriginTest, APooledPieceMissesTheShiftButIsPlacedAtTheChainsEndWhenItComesOut)
{
    // Builds a piece 1000 units long: the next one joins at its Next child. The same helper makes
    // the templates and the start piece.
    auto piece = [](GameObject& root) -> Varnel::ScenePiece&
    {
        GameObject* next = GameObject::Create("Next", &root);
        next->GetTransform().SetLocalPosition({0.0f, 0.0f, 1000.0f});
        root.AddComponent<ResetZ>();
        return root.AddConfigured<Varnel::ScenePiece>([&](Varnel::ScenePiece& p)
                                                      { p.nextSpawnPoint = &next->GetTransform(); });
    };
    std::vector<Varnel::ScenePiece*> templates;
    for (const char* name : {"A", "B", "C"})
    {
        templates.push_back(&piece(*GameObject::CreateTemplate(name)));
    }
    GameObject* start = GameObject::Create("Start");
    start->GetTransform().SetPosition({0.0f, 0.0f, 2000.0f});
    Varnel::ScenePiece* first = &piece(*start);
    Varnel::ScenePieceSpawner& spawner = manager->GetGameObject().AddConfigured<Varnel::ScenePieceSpawner>(
        [&](Varnel::ScenePieceSpawner& s)
        {
            s.templates = templates;
            s.defaultPieces = {first};
        });
    Frame(); // chain: Start at 2000, A at 3000; B and C wait in the pool
    ASSERT_EQ(spawner.activePool.size(), 2u);
    // The front of the pool is the piece that comes out next, as the assertion after the midpoint
    // confirms.
    Varnel::ScenePiece* waiting = spawner.instancePool.front().Get();
    const float parkedZ = waiting->GetTransform().Position().z;

    jet->GetTransform().SetPosition({0.0f, 0.0f, 3700.0f});
    Frame();
    // The active piece A moves from 3000 to -600 with the jet, while the pooled one below keeps
    // its old position.
    EXPECT_FLOAT_EQ(spawner.activePool.back()->GetTransform().Position().z, 3000.0f - 3600.0f);
    EXPECT_FLOAT_EQ(waiting->GetTransform().Position().z, parkedZ);

    spawner.HandleOnPlayerTriggerEnter("Scene Piece Midpoint");
    ASSERT_EQ(spawner.activePool.back(), waiting);
    // The stale position does no harm because a piece is placed anew when it leaves the pool: A's
    // end is at -600 + 1000 = 400.
    EXPECT_FLOAT_EQ(waiting->GetTransform().Position().z, 4000.0f - 3600.0f);
}

TEST_F(FloatingOriginTest, AMissilesTrailMovesBackWithIt)
{
    GameObject* missile = Marked("Missile", 3590.0f);
    GameObject* smoke = GameObject::Create("Trail", missile);
    // Points live for 5 s, so those laid down in the loop are still there when the shift comes.
    auto& trail =
        smoke->AddConfigured<Engine::TrailRenderer>([](Engine::TrailRenderer& t) { t.time = 5.0f; });
    // Moves the missile from 3590 to 3600 and leaves a trail about 10 units long. No shift happens
    // yet, because the jet, not the missile, is the registered player.
    for (int i = 0; i < 5; ++i)
    {
        missile->GetTransform().Translate({0.0f, 0.0f, 2.0f});
        Frame();
    }
    ASSERT_GE(trail.Points().size(), 3u);
    jet->GetTransform().SetPosition({1.0f, 2.0f, 3601.0f});
    Frame();
    // Without the shift the oldest point would stay 3600 units behind, a ribbon across the course.
    const float missileZ = Z(missile);
    // A trail shifted along with the missile keeps its length, well under the 20 allowed.
    for (const Engine::TrailRenderer::Point& point : trail.Points())
    {
        EXPECT_LT(std::abs(point.position.z - missileZ), 20.0f);
    }
}

} // namespace
