// A running fight allocates nothing per frame: enemy jets spawned from their pool fly,
// hop, fire and are shot down and replaced, a friendly jet and a boss fire too, missiles
// fly from the pool and strike, explosions are left in the world and taken back.
#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/AIJetMove.h"
#include "game/combat/AIManager.h"
#include "game/combat/AIMissileReadyIndicator.h"
#include "game/combat/BossJet.h"
#include "game/combat/BossPart.h"
#include "game/combat/CombatTags.h"
#include "game/combat/DestructibleSmoke.h"
#include "game/combat/EnemyJet.h"
#include "game/combat/EnemySpawner.h"
#include "game/combat/HelperJet.h"
#include "game/combat/ITargetSight.h"
#include "game/combat/PlayerSight.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/combat/SpawnManager.h"
#include "game/core/LocalPlayer.h"
#include "game/levels/ResetZ.h"
#include "game/levels/ShipMovementSettings.h"

namespace
{

using namespace Engine;
using namespace Varnel::Combat;

// The scenes keep each side's missiles off its own jets and off each other's missiles.
constexpr int PlayerLayer = 8;
constexpr int EnemyLayer = 9;
constexpr int PlayerProjectileLayer = 10;
constexpr int EnemyProjectileLayer = 11;

// Registered as the player's sight for the length of the test, it reports each target as visible
// wherever it is, so line of sight has no say in how this fight goes.
class SeeingEverything : public ITargetSight
{
public:
    bool CanSee(const Transform& /*target*/) const override { return true; }
};

// The player's jet: flies on and fires a player missile at the next live enemy every
// quarter second.
class Gunner : public Component
{
public:
    // Time since level load before which Update does not try to fire. Zero lets the first Update
    // try at once.
    float nextShot = 0.0f;
    // Index in the enemy list where the next search starts. It moves past each chosen enemy, so
    // shots go round the list instead of staying on its first entry.
    std::size_t nextPick = 0;
    // Counts only shots for which the spawner handed out a missile. The test prints the difference
    // over the measured frames.
    int fired = 0;
    void Update() override
    {
        // Scaled by the frame time, so the speed is 30 units a second at any step length; a step
        // of 1/60 s moves the jet by 0.5.
        GetTransform().Translate({0.0f, 0.0f, 30.0f * Time::DeltaTime()});
        const float now = static_cast<float>(Time::TimeSinceLevelLoad());
        if (now < nextShot)
        {
            return;
        }
        // Set before the search, so an attempt that finds no target or gets no missile also waits
        // the full quarter second.
        nextShot = now + 0.25f;
        const auto& enemies = AIManager::Instance()->EnemyAi();
        // Looks at each entry at most once, starting at nextPick and wrapping round. With three
        // enemies and nextPick 2 the order is 2, 0, 1; if entry 0 is taken (tried is 1), nextPick
        // becomes (2 + 1 + 1) % 3 = 1. An empty list skips the loop, so the modulo never divides
        // by zero.
        for (std::size_t tried = 0; tried < enemies.size(); ++tried)
        {
            Destructible* enemy = enemies[(nextPick + tried) % enemies.size()].Get();
            // An entry may be empty, dead or switched off, and none of these is a target. Boss
            // parts are passed over as well: the test gives them 1e9 health, so missiles sent at
            // them would bring no kills.
            if (!enemy || enemy->IsDead() || !enemy->GetGameObject().ActiveInHierarchy() ||
                dynamic_cast<BossPart*>(enemy))
            {
                continue;
            }
            // Advanced before the missile is asked for, so the turn passes to the next enemy even
            // if the spawner has none to give.
            nextPick = (nextPick + tried + 1) % enemies.size();
            Projectile* missile = SpawnManager::Instance()->ProjectileSpawnerInstance()->GetProjectileToFire(
                ProjectileName::PlayerMissile);
            // Without a missile the shot is dropped and not counted. The return below ends the
            // search either way, so one Update fires at most once.
            if (missile)
            {
                missile->damage = 12.0f;
                missile->Fire(GetTransform().Position() + glm::vec3(0.0f, 0.0f, 3.0f), enemy->GetTransform(),
                              true, 1.5f);
                ++fired;
            }
            return;
        }
    }
};

// Builds one missile template with its trail and impact children and returns its Projectile. The
// children come first because the configuring step stores pointers to them.
Projectile& MissileTemplate(ProjectileName id, std::string_view tag, int layer, float speed)
{
    GameObject* missile = GameObject::CreateTemplate("Missile");
    missile->SetTag(std::string(tag));
    missile->SetLayer(layer);
    missile->AddComponent<Rigidbody>();
    Collider::AddSphere(*missile, 0.3f);
    GameObject* trail = GameObject::Create("Trail", missile);
    trail->AddComponent<TrailRenderer>();
    trail->AddConfigured<ParticleSystem>([](ParticleSystem& p) { p.main.maxParticles = 64; });
    GameObject* impact = GameObject::Create("Impact", missile);
    impact->AddConfigured<ParticleSystem>([](ParticleSystem& p) { p.main.maxParticles = 32; });
    // The impact effect starts switched off, while the trail stays on.
    impact->SetActive(false);
    return missile->AddConfigured<Projectile>(
        [&](Projectile& p)
        {
            p.id = id;
            p.trails = trail;
            p.impact = impact;
            p.lifeTime = 2.5f;
            p.speed = speed;
        });
}

// An AI jet's body: flight, a ready marker, an explosion and smoke.
template <typename Combat>
Combat& JetBody(GameObject& jet, Varnel::ShipMovementSettings& settings, const glm::vec2& distance)
{
    jet.AddComponent<Rigidbody>();
    Collider::AddBox(jet, {3.0f, 1.0f, 4.0f});
    GameObject* pivot = GameObject::Create("Pivot", &jet);
    GameObject* explosion = GameObject::Create("Explosion", &jet);
    explosion->AddConfigured<ParticleSystem>([](ParticleSystem& p) { p.main.maxParticles = 64; });
    explosion->SetActive(false);
    GameObject* indicator = GameObject::Create("Indicator", &jet);
    GameObject* smoke = GameObject::Create("Smoke", &jet);
    auto& smokeParticles =
        smoke->AddConfigured<ParticleSystem>([](ParticleSystem& p) { p.main.maxParticles = 64; });
    jet.AddConfigured<AIJetMove>(
        [&](AIJetMove& move)
        {
            // The jets keep a pointer to the caller's settings, which must therefore live as long
            // as they do. The enemy templates, the wingman and the boss share the same object.
            move.settings = &settings;
            move.pivot = &pivot->GetTransform();
            move.minMaxDistanceFromPlayer = distance;
            move.switchPositionTime = 1.5f;
        });
    // Created before the indicator and the smoke, because both are given its address.
    Combat& combat = jet.AddConfigured<Combat>(
        [&](Combat& c)
        {
            c.jetExplosionParticleSystem = explosion;
            c.m_fireRate = 1.0f;
        });
    jet.AddConfigured<AIMissileReadyIndicator>(
        [&](AIMissileReadyIndicator& i)
        {
            i.aI = &combat;
            i.indicator = indicator;
        });
    jet.AddConfigured<DestructibleSmoke>(
        [&](DestructibleSmoke& s)
        {
            s.destructible = &combat;
            s.particles = &smokeParticles;
        });
    jet.AddComponent<Varnel::ResetZ>();
    return combat;
}

// Plays one seeded fight in fixed steps: 1800 steps to fill the pools, then 1200 in which the
// allocation count must not move. The kill count and the living boss are checked too, because an
// empty scene would also allocate nothing.
TEST(CombatAllocationTest, AFightFrameAllocatesNothingOnceEveryPoolHasBeenUsed)
{
    Log::SetQuiet(true);
    Runtime::Reset();
    Runtime::SetFixedStep(true);
    // A fixed seed together with the fixed step keeps the fight repeatable. A warm-up long enough
    // for one course of the fight need not be long enough for another.
    Random::InitState(11);
    PhysicsWorld& physics = PhysicsWorld::Instance();
    // The layer table belongs to a shared instance, so rules set earlier in the program are
    // cleared first, and the ones made here are cleared again at the end.
    physics.ResetLayerCollisions();
    physics.SetLayersCollide(PlayerLayer, PlayerProjectileLayer, false);
    physics.SetLayersCollide(EnemyLayer, EnemyProjectileLayer, false);
    for (int a : {PlayerProjectileLayer, EnemyProjectileLayer})
    {
        // Covers the pairs 10-10, 10-11, 11-10 and 11-11, so missiles pass through those of their
        // own side as well as the other side's.
        for (int b : {PlayerProjectileLayer, EnemyProjectileLayer})
        {
            physics.SetLayersCollide(a, b, false);
        }
    }
    Varnel::ShipMovementSettings settings;
    SeeingEverything sight;
    // Registers the address of a local, which is why it is unregistered before the test returns.
    PlayerSight::Register(&sight);

    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    player->SetLayer(PlayerLayer);
    player->GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
    player->AddComponent<Rigidbody>();
    Collider::AddBox(*player, {3.0f, 1.0f, 5.0f});
    Gunner& gunner = player->AddComponent<Gunner>();
    player->AddComponent<Varnel::ResetZ>();
    Varnel::LocalPlayer::Register(&player->GetTransform());

    GameObject::Create("AI Manager")->AddComponent<AIManager>();
    GameObject* spawnObject = GameObject::Create("Spawn Manager");
    spawnObject->AddConfigured<SpawnManager>([](SpawnManager& m) { m.maxZPosition = 400.0f; });
    spawnObject->AddConfigured<ProjectileSpawner>(
        [&](ProjectileSpawner& s)
        {
            // Friendly missiles carry the player's tag and layer, and boss missiles the enemy's,
            // so the layer rules above cover all four kinds. Only the id tells the two kinds of
            // one side apart.
            s.templates = {&MissileTemplate(ProjectileName::PlayerMissile, CombatTags::PlayerProjectile,
                                            PlayerProjectileLayer, 95.0f),
                           &MissileTemplate(ProjectileName::FriendlyMissile, CombatTags::PlayerProjectile,
                                            PlayerProjectileLayer, 95.0f),
                           &MissileTemplate(ProjectileName::EnemyMissile, CombatTags::EnemyProjectile,
                                            EnemyProjectileLayer, 42.0f),
                           &MissileTemplate(ProjectileName::BossMissile, CombatTags::EnemyProjectile,
                                            EnemyProjectileLayer, 42.0f)};
            s.poolSize = 12;
        });

    std::vector<Destructible*> enemyTemplates;
    for (int kind = 0; kind < 2; ++kind)
    {
        GameObject* jet = GameObject::CreateTemplate("Enemy");
        jet->SetTag(std::string(CombatTags::Enemy));
        jet->SetLayer(EnemyLayer);
        // The two kinds differ only in the distance they keep: 20 to 30 for the first and 28 to 38
        // for the second.
        enemyTemplates.push_back(
            &JetBody<EnemyJet>(*jet, settings, {20.0f + 8.0f * kind, 30.0f + 8.0f * kind}));
    }
    auto& enemies = spawnObject->AddConfigured<EnemySpawner>(
        [&](EnemySpawner& s)
        {
            s.templates = enemyTemplates;
            s.poolSize = 3;
            s.groupSize = 4;
            // Far more than 50 simulated seconds can use up, so the supply of enemies does not end
            // during the measurement.
            s.totalCount = 1000000;
        });
    int killed = 0;
    // Counts through a reference to a local, so no kill may be reported after the test has
    // returned.
    enemies.OnAIWasKilled.Add([&killed] { ++killed; });

    GameObject* wingman = GameObject::Create("Wingman");
    // On the player's layer, so missiles of the player's side do not collide with the wingman.
    wingman->SetLayer(PlayerLayer);
    wingman->GetTransform().SetPosition({9.0f, 6.0f, 10.0f});
    JetBody<HelperJet>(*wingman, settings, {8.0f, 14.0f});

    GameObject* bossObject = GameObject::Create("Boss");
    bossObject->SetTag(std::string(CombatTags::Enemy));
    bossObject->SetLayer(EnemyLayer);
    bossObject->GetTransform().SetPosition({0.0f, 6.0f, 60.0f});
    std::vector<Destructible*> parts;
    for (int i = 0; i < 2; ++i)
    {
        GameObject* part = GameObject::Create("Part", bossObject);
        part->SetLayer(EnemyLayer);
        Collider::AddBox(*part, {2.0f, 2.0f, 2.0f});
        part->GetTransform().SetLocalPosition({i == 0 ? -5.0f : 5.0f, 0.0f, 0.0f});
        // At 12 damage for a player missile, 1e9 health cannot be worn down in this fight. That
        // keeps the boss in action up to the check that it is still active.
        parts.push_back(&part->AddConfigured<BossPart>([](BossPart& p) { p.SetMaxHealth(1e9f); }));
    }
    BossJet& boss = JetBody<BossJet>(*bossObject, settings, {34.0f, 40.0f});
    boss.parts = parts;
    boss.burstRate = 0.3f;
    boss.burstAmount = 3;

    // Warm-up: every jet of the pool has flown, fired and died, every missile has flown.
    for (int i = 0; i < 60 * 30; ++i)
    {
        Runtime::Step(1.0 / 60.0);
    }
    // Kills and shots so far belong to the warm-up. They are noted so that the report and the
    // check below cover only the measured steps.
    const int killedBefore = killed;
    const int firedBefore = gunner.fired;
    const long long before = AllocationCounter::Count();
    AllocationCounter::SetWatching(true);
    for (int i = 0; i < 60 * 20; ++i)
    {
        Runtime::Step(1.0 / 60.0);
    }
    AllocationCounter::SetWatching(false);
    // Read before printing and before the checks, since those may allocate and would be counted
    // against the fight.
    const long long made = AllocationCounter::Count() - before;
    std::printf("combat frames: 1200, kills %d, player missiles %d, allocations %lld\n",
                killed - killedBefore, gunner.fired - firedBefore, made);
    EXPECT_GT(killed - killedBefore, 10) << "a fight, not a quiet sky";
    EXPECT_TRUE(boss.GetGameObject().ActiveSelf());
    EXPECT_EQ(made, 0);

    // The sight and the player's transform were registered by address in places that outlast this
    // test, so both are withdrawn before those objects are gone.
    PlayerSight::Unregister(&sight);
    Varnel::LocalPlayer::Register(nullptr);
    physics.ResetLayerCollisions();
    Runtime::Reset();
}

} // namespace
