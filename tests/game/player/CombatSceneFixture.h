#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioClipName.h"
#include "game/combat/AIManager.h"
#include "game/combat/Destructible.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileSpawner.h"
#include "game/combat/SpawnManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalPlayer.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombatController.h"
#include "game/stats/ShipStat.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// Records the sounds instead of playing them.
class RecordingCombatController : public Varnel::PlayerCombatController
{
public:
    std::vector<Varnel::Audio::AudioClipName> played;

protected:
    void PlayClip(Varnel::Audio::AudioClipName clip) override { played.push_back(clip); }
};

// A combat scene built in code: the main camera 10 units behind the jet at the origin,
// both looking along +z; the targeting rectangle from (-4, -4) to (4, 4) at z 20, so an
// enemy on the z axis is inside it at any distance; the AI registries; a pool of player
// missiles (Build(poolSize)). Enemies are bare destructibles placed with AddEnemy.
class CombatSceneFixture : public EngineFixture
{
protected:
    void TearDown() override
    {
        Varnel::LocalPlayer::UnregisterShipStats(&m_Stats);
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }

    // Everything but the jet's combat controller, which Build adds last.
    void BuildScene(int poolSize)
    {
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        camera->AddComponent<Engine::Camera>();

        m_BottomLeft = &Engine::GameObject::Create("Bottom Left")->GetTransform();
        m_BottomLeft->SetPosition(glm::vec3(-4.0f, -4.0f, 20.0f));
        m_TopRight = &Engine::GameObject::Create("Top Right")->GetTransform();
        m_TopRight->SetPosition(glm::vec3(4.0f, 4.0f, 20.0f));

        m_AI = &Engine::GameObject::Create("AI Manager")->AddComponent<Varnel::Combat::AIManager>();

        Engine::GameObject* missile = Engine::GameObject::CreateTemplate("Player Missile");
        missile->SetTag("Player projectile");
        missile->AddComponent<Varnel::Combat::Projectile>().id =
            Varnel::Combat::ProjectileName::PlayerMissile;
        Engine::GameObject* spawns = Engine::GameObject::Create("Spawn Manager");
        spawns->AddComponent<Varnel::Combat::SpawnManager>();
        m_Spawner = &spawns->AddConfigured<Varnel::Combat::ProjectileSpawner>(
            [&](Varnel::Combat::ProjectileSpawner& s)
            {
                s.templates = {missile->GetComponent<Varnel::Combat::Projectile>()};
                s.poolSize = poolSize;
            });

        m_Jet = Engine::GameObject::Create("Player");
        m_Jet->AddComponent<Varnel::Player>();
    }

    void Build(int poolSize = 3)
    {
        BuildScene(poolSize);
        m_Combat = &m_Jet->AddConfigured<RecordingCombatController>(
            [&](RecordingCombatController& c)
            {
                c.bottomLeft = m_BottomLeft;
                c.topRight = m_TopRight;
            });
        Frame(); // starts: the first search runs at once
    }

    Varnel::Combat::Destructible& AddEnemy(const glm::vec3& position, bool registered = true)
    {
        Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
        enemy->GetTransform().SetPosition(position);
        auto& destructible = enemy->AddComponent<Varnel::Combat::Destructible>();
        destructible.SetFullHealth(10.0f);
        if (registered)
        {
            m_AI->AddEnemy(&destructible);
        }
        return destructible;
    }

    // The flown ship's stats; Damage as given, the other three at 100 / 100 / 10.
    void FlyShipWithDamage(float damage)
    {
        using Varnel::ShipStatSystem::ShipStatElement;
        m_Stats = Varnel::ShipStatSystem::ShipStat(
            ShipStatElement(10.0f, 20.0f), ShipStatElement(100.0f, 200.0f), ShipStatElement(100.0f, 200.0f),
            ShipStatElement(damage, damage * 2.0f));
        Varnel::LocalPlayer::RegisterShipStats(&m_Stats);
    }

    Varnel::Combat::Projectile* MissileInFlight() const
    {
        for (Varnel::Combat::Projectile* each : Engine::LivePointers(m_Spawner->instancePool))
        {
            if (each->GetGameObject().ActiveSelf())
            {
                return each;
            }
        }
        return nullptr;
    }

    Engine::GameObject* m_Jet = nullptr;
    Engine::Transform* m_BottomLeft = nullptr;
    Engine::Transform* m_TopRight = nullptr;
    Varnel::Combat::AIManager* m_AI = nullptr;
    Varnel::Combat::ProjectileSpawner* m_Spawner = nullptr;
    RecordingCombatController* m_Combat = nullptr;
    Varnel::ShipStatSystem::ShipStat m_Stats;
};

} // namespace VarnelTest
