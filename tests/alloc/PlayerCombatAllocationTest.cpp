// Air combat allocates nothing per frame once it runs: the lock search, taps that launch
// missiles, the airstrike, kills counted by the run and an objective, health bars and the
// missile meter.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/mission/CombatObjective.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Airstrike.h"
#include "game/player/CombatSceneFixture.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMissileMeter.h"

namespace VarnelTest
{
namespace
{

class PlayerCombatAllocationTest : public CombatSceneFixture
{
};

TEST_F(PlayerCombatAllocationTest, LockingFiringAndTheAirstrikeAllocateNothing)
{
    FlyShipWithDamage(2.0f);
    BuildScene(12);
    auto& gameplay = Engine::GameObject::Create("Gameplay Manager")->AddComponent<Varnel::GameplayManager>();
    m_Combat = &m_Jet->AddConfigured<RecordingCombatController>(
        [&](RecordingCombatController& c)
        {
            c.bottomLeft = m_BottomLeft;
            c.topRight = m_TopRight;
        });
    Engine::GameObject* meter = Engine::GameObject::Create("Missile Meter");
    auto& count = Engine::GameObject::Create("Count", meter)->AddComponent<Engine::Text>();
    meter->AddConfigured<Varnel::PlayerMissileMeter>([&](Varnel::PlayerMissileMeter& m)
                                                     { m.missileCount = &count; });
    std::vector<Varnel::Combat::Destructible*> enemies;
    for (int i = 0; i < 8; ++i)
    {
        Varnel::Combat::Destructible& enemy = AddEnemy({0.0f, 0.0f, 10.0f + 3.0f * static_cast<float>(i)});
        auto& percent =
            Engine::GameObject::Create("Percent", &enemy.GetGameObject())->AddComponent<Engine::Text>();
        enemy.GetGameObject().AddConfigured<Varnel::HealthBar>(
            [&](Varnel::HealthBar& bar)
            {
                bar.text = &percent;
                bar.destructible = &enemy;
            });
        enemies.push_back(&enemy);
    }
    Engine::GameObject* bomber = Engine::GameObject::Create("Airstrike");
    auto& strike = bomber->AddComponent<Varnel::Airstrike>();
    strike.lifeTime = 1000.0f;
    Varnel::ObjectiveSystem::CombatObjective kills;
    kills.m_Target = 1000.0f;
    kills.Initialize();

    // Enemies weave in and out of the rectangle, take hits, die and come back; the
    // player taps three times a second.
    auto fight = [&](int frame)
    {
        for (std::size_t i = 0; i < enemies.size(); ++i)
        {
            Engine::Transform& at = enemies[i]->GetTransform();
            const float x = (frame / 20 + static_cast<int>(i)) % 3 == 0 ? 12.0f : 0.0f;
            at.SetPosition({x, 0.0f, at.Position().z});
        }
        if (frame % 20 == 0)
        {
            m_Combat->HandleOnDoubleTapScreen();
        }
        if (frame % 15 == 0)
        {
            Varnel::Combat::Destructible* hit =
                enemies[static_cast<std::size_t>(frame / 15) % enemies.size()];
            hit->TakeDamage(4.0f, false);
            if (hit->IsDead())
            {
                hit->GetGameObject().SetActive(false);
                hit->GetGameObject().SetActive(true); // back from the pool, whole
            }
        }
    };
    int frame = 0;
    for (; frame < 240; ++frame)
    {
        fight(frame);
        Frame();
    }
    const long long before = AllocationCounter::Count();
    AllocationCounter::SetWatching(true);
    for (; frame < 840; ++frame)
    {
        fight(frame);
        Frame();
    }
    AllocationCounter::SetWatching(false);
    EXPECT_EQ(AllocationCounter::Count() - before, 0);
    EXPECT_GT(gameplay.MissileShots(), 20) << "the fight really happened";
    EXPECT_GT(gameplay.KilledEnemies(), 5);
    EXPECT_GT(kills.Progress(), 5.0f);
    kills.Reset();
    // The airstrike drew from the random source. The mission test of this program flies a
    // course laid out from it, and its warm-up is only known to fill the sequence pools
    // for the course a fresh program lays out: leave the source as a fresh program has it.
    Engine::Random::InitState(12345u);
}

} // namespace
} // namespace VarnelTest
