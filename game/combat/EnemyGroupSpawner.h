#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/combat/Destructible.h"
#include "game/core/Spawner.h"

namespace Varnel::Combat
{

// What the enemy and minion spawners share: a pool of destructibles brought in groups at
// a distance behind or ahead of the player, each death replaced by another spawn.
//
// The death handler is subscribed once, to every pooled instance, when the pool is made
// (subscribing allocates); deaths of instances not handed out are ignored. A replacement
// comes at the spawner's next Update, once the dead one has finished its own death
// handling: with the pool otherwise used up, the dead one is the next to go out again.
class EnemyGroupSpawner : public Spawner<Destructible>
{
public:
    using Spawner<Destructible>::Spawn;

    // Authored.
    glm::vec2 spawnDistanceFromPlayer{-200.0f, 200.0f}; // along z: behind (x), ahead (y)
    int groupSize = 4;                                  // spawned at start
    int totalCount = 10;                                // the most spawns in a mission

    int currentCount = 0; // spawns so far, counted also when the pool was empty

    // A spawned instance died. Starts with no handlers.
    Engine::Event<> OnAIWasKilled;

    // `count` calls of Spawn().
    void Spawn(int count);
    // The first pooled instance at `position`, handed out; nothing when the pool is empty.
    // OnSpawn is not raised.
    void Spawn(const glm::vec3& position) override;
    // The base pool, then the death handler on every instance.
    void PreparePool() override;

    // Back to the end of the pool, OnAIWasKilled, a replacement at the next Update.
    void HandleOnInstanceDeath(Destructible* des);

    // OnDestroy: the instances are no longer heard.
    void OnDestroy() override;

    int PendingReplacements() const { return m_PendingReplacements; }

protected:
    // OffsetFromPlayer <- (0, 0, behind or ahead, with equal chance).
    void ChooseSide();
    // The base step (automatic spawning), then the replacements due.
    void OnUpdate() override;

private:
    std::vector<Engine::Handle<Destructible>> m_Heard; // every pooled instance
    int m_PendingReplacements = 0;
};

} // namespace Varnel::Combat
