#pragma once

#include "engine/core/Handle.h"
#include "game/economy/Booster.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

// Calls in an airstrike on the enemies of the running mission.
class BomberBooster : public Booster
{
public:
    // Authored: the airstrike's template, set for each mission scene by its builder.
    const Engine::GameObject* airstrike = nullptr;
    // The strike of the current scene; empty again after a scene change.
    Engine::Handle<Engine::GameObject> bomberInstance;

    // Above the course ahead of the start; the strike aims from the jet, wherever it is put.
    static constexpr float SpawnZ = 200.0f;

    // One from the inventory; then a strike that has ended is re-armed, a running one lasts
    // one more life, and without one a new strike begins.
    void Use() override;
};

} // namespace Varnel
