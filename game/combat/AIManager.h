#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include "game/combat/Destructible.h"

namespace Varnel::Combat
{

// The mission's registries of enemy and friendly AI, which targeting, AI firing and the
// objectives walk. Entries are never removed: dead and pooled jets stay listed, and users
// check health and activity themselves. The mission run hears kills, shots and hits from
// here, so the combat code never needs to know it.
class AIManager : public Engine::Component
{
public:
    static AIManager* Instance() { return m_Instance; }

    AIManager() = default;
    AIManager(const AIManager& other) : Engine::Component(other) {}

    // One enemy killed. Starts with no handlers.
    Engine::Event<> OnEnemyAIKilled;
    // A player-side missile was launched by something other than the player's tap (a
    // friendly jet, the airstrike), or a player missile struck a shootable.
    Engine::Event<> OnMissileShot;
    Engine::Event<> OnMissileHit;

    // In order of registration; an entry whose object was destroyed reads as none.
    const std::vector<Engine::Handle<Destructible>>& EnemyAi() const { return m_EnemyAi; }
    const std::vector<Engine::Handle<Destructible>>& FriendlyAi() const { return m_FriendlyAi; }

    // Each registers once (a second call for the same object is ignored) and hears its death.
    void AddEnemy(Destructible* ai);
    void AddFriendly(Destructible* ai);

    void ReportMissileShot() const;
    void ReportMissileHit() const;

    // Awake: becomes Instance; room for a mission's worth of entries.
    void Awake() override;
    // OnDestroy: Instance cleared, handlers dropped.
    void OnDestroy() override;

private:
    std::vector<Engine::Handle<Destructible>> m_EnemyAi;
    std::vector<Engine::Handle<Destructible>> m_FriendlyAi;
    inline static AIManager* m_Instance = nullptr;
};

} // namespace Varnel::Combat
