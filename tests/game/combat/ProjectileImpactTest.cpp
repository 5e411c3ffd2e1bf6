#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/combat/Projectile.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

class ProjectileImpactTest : public EngineFixture
{
};

// The physics step tells the two sides of a new contact one after the other. A missile
// that switched itself off when told first would end the contact before the touched
// object heard of it, and that object is the one that reads the damage.
TEST_F(ProjectileImpactTest, TheFirstContactEndsTheFlightOnlyAfterThePhysicsStep)
{
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    Engine::Collider& volume = Engine::Collider::AddBox(*target, {1.0f, 1.0f, 1.0f});
    Engine::GameObject* missile = Engine::GameObject::Create("Missile");
    auto& projectile = missile->AddComponent<Varnel::Combat::Projectile>();
    Engine::Collider* impacted = nullptr;
    int impacts = 0;
    projectile.OnImpact.Add(
        [&](Engine::Collider* other)
        {
            impacted = other;
            ++impacts;
        });
    projectile.Fire({0.0f, 0.0f, -5.0f});

    projectile.OnTriggerEnter(volume);
    projectile.OnTriggerEnter(volume); // a second contact of the same step changes nothing
    EXPECT_TRUE(missile->ActiveSelf());
    Frame();
    EXPECT_FALSE(missile->ActiveSelf());
    EXPECT_EQ(impacted, &volume);
    EXPECT_EQ(impacts, 1);

    projectile.Fire({0.0f, 0.0f, -5.0f}); // back from the pool: no stale contact
    Frame();
    EXPECT_TRUE(missile->ActiveSelf());
}

} // namespace
} // namespace VarnelTest
