/*
 * Builds the small world the combat tests share: a player, an AI manager whose events feed
 * counters, and stubs for sight and objective that a test steers through plain fields. SetUp puts
 * known values into global state and TearDown clears it again, because static registries outlive a
 * test. The stubs and the settings are handed out by address, so what a test changes in them later
 * is seen by the code that holds them. MakeProjectiles has to run before InFlight is used.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/AIManager.h"
#include "game/combat/CombatTags.h"
#include "game/combat/HelperJet.h"
#include "game/combat/ITargetSight.h"
#include "game/combat/MainObjectiveSource.h"
#include "game/combat/PlayerSight.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/combat/SpawnManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalPlayer.h"
#include "game/core/MissionEvents.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "game/levels/ShipMovementSettings.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// The player's sight as the tests decide it.
class StubSight : public Varnel::Combat::ITargetSight
{
public:
    // Read on each CanSee call, so a test can change it at any point; the target makes no
    // difference.
    bool seeing = true;
    bool CanSee(const Engine::Transform& /*target*/) const override { return seeing; }
};

// A main objective with a set target that is met when the test says so.
class StubObjective : public Varnel::Combat::IMainObjective
{
public:
    float target = 0.0f;
    bool met = false;
    float Target() const override { return target; }
    bool Met() override { return met; }
};

// A mission without the mission run: the player's jet at the origin flying nowhere, the
// AI registries, a spawn manager with a pool of every kind of missile, a sight that sees
// everything, the default flight rectangle (x -30..30, y 2..10, speed 30). Difficulty
// and a main objective only when a test asks for them.
class CombatFixture : public EngineFixture
{
protected:
    using GameObject = Engine::GameObject;
    using ProjectileName = Varnel::Combat::ProjectileName;

    void SetUp() override
    {
        EngineFixture::SetUp();
        // A fixed seed makes the draws from Engine::Random repeatable from run to run.
        Engine::Random::InitState(7);
        // The remote settings and the pause flag are static, so they are reset here as well as in
        // TearDown; a test then does not depend on the one before it.
        Varnel::RemoteSettingsManager::ResetToDefaults();
        Varnel::GameManager::SetGamePaused(false);
        settings.SetFlight(30.0f, {-30.0f, 30.0f}, {2.0f, 10.0f});

        player = GameObject::Create("Player");
        player->SetTag("Player");
        player->GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
        player->AddComponent<Engine::Rigidbody>();
        Engine::Collider::AddBox(*player, {3.0f, 1.0f, 5.0f});
        Varnel::LocalPlayer::Register(&player->GetTransform());

        ai = &GameObject::Create("AI Manager")->AddComponent<Varnel::Combat::AIManager>();
        ai->OnEnemyAIKilled.Add([this] { ++kills; });
        ai->OnMissileShot.Add([this] { ++shots; });
        ai->OnMissileHit.Add([this] { ++hits; });

        Varnel::Combat::PlayerSight::Register(&sight);
    }

    void TearDown() override
    {
        // The registered sight and the Provider's callback both refer to this fixture object, and
        // the registries would keep them after it is gone. They are cleared before the base
        // TearDown runs.
        Varnel::Combat::PlayerSight::Unregister(&sight);
        Varnel::LocalPlayer::Register(nullptr);
        Varnel::LocalPlayer::RegisterShipStats(nullptr);
        Varnel::Combat::MainObjectiveSource::Provider = nullptr;
        Varnel::MissionEvents::RegisterGameRevive(nullptr);
        Varnel::RemoteSettingsManager::ResetToDefaults();
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }

    // The spawn manager with `count` missiles of each kind; player-side kinds are tagged
    // "Player projectile", the others "Enemy projectile".
    Varnel::Combat::ProjectileSpawner& MakeProjectiles(int count = 4)
    {
        std::vector<Varnel::Combat::Projectile*> templates;
        for (ProjectileName id : {ProjectileName::EnemyMissile, ProjectileName::PlayerMissile,
                                  ProjectileName::FriendlyMissile, ProjectileName::BossMissile})
        {
            templates.push_back(&MissileTemplate(id));
        }
        GameObject* object = GameObject::Create("Spawn Manager");
        spawns = &object->AddComponent<Varnel::Combat::SpawnManager>();
        projectiles = &object->AddConfigured<Varnel::Combat::ProjectileSpawner>(
            [&](Varnel::Combat::ProjectileSpawner& spawner)
            {
                spawner.templates = templates;
                spawner.poolSize = count;
            });
        return *projectiles;
    }

    static Varnel::Combat::Projectile& MissileTemplate(ProjectileName id)
    {
        GameObject* missile = GameObject::CreateTemplate("Missile");
        const bool playerSide = id == ProjectileName::PlayerMissile || id == ProjectileName::FriendlyMissile;
        missile->SetTag(std::string(playerSide ? Varnel::Combat::CombatTags::PlayerProjectile
                                               : Varnel::Combat::CombatTags::EnemyProjectile));
        missile->AddComponent<Engine::Rigidbody>();
        Engine::Collider::AddSphere(*missile, 0.3f);
        auto& projectile = missile->AddComponent<Varnel::Combat::Projectile>();
        projectile.id = id;
        return projectile;
    }

    // Projectiles of that kind in flight.
    int InFlight(ProjectileName id) const
    {
        int flying = 0;
        for (const Varnel::Combat::Projectile* each : Engine::LivePointers(projectiles->instancePool))
        {
            // && binds tighter than ?:, so 1 is added only for a missile that has the right kind
            // and is active. Pooled missiles waiting for use are inactive and add 0.
            flying += each->id == id && each->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return flying;
    }

    // The active level scene has difficulty d.
    void SetDifficulty(float d)
    {
        // The manager is created once and kept; later calls in the same test only swap the scene,
        // as happens when a test loops over several difficulties.
        if (!levelManager)
        {
            levelManager = &GameObject::Create("Level Manager")->AddComponent<Varnel::LevelManager>();
        }
        // The manager gets a raw pointer, so the fixture owns the scene. Replacing it destroys the
        // previous one, and SetActiveScene must follow to hand over the new one.
        levelScene = std::make_unique<Varnel::LevelScene>();
        levelScene->SetDifficulty(d);
        levelScene->difficultyDistribution = 0.0f;
        levelManager->SetActiveScene(levelScene.get());
    }

    void SetMainObjective(float target)
    {
        // The provider returns the fixture's own stub, so a test can set objective.met later
        // without calling this again.
        objective.target = target;
        Varnel::Combat::MainObjectiveSource::Provider = [this]() -> Varnel::Combat::IMainObjective*
        { return &objective; };
    }

    Varnel::ShipMovementSettings settings;
    StubSight sight;
    StubObjective objective;
    GameObject* player = nullptr;
    Varnel::Combat::AIManager* ai = nullptr;
    // These three stay null until a test calls MakeProjectiles or SetDifficulty.
    Varnel::Combat::SpawnManager* spawns = nullptr;
    Varnel::Combat::ProjectileSpawner* projectiles = nullptr;
    Varnel::LevelManager* levelManager = nullptr;
    std::unique_ptr<Varnel::LevelScene> levelScene;
    // Raised by the AI manager's events. Each test gets a new fixture object, so they start at 0.
    int kills = 0;
    int shots = 0;
    int hits = 0;
};

} // namespace VarnelTest
