#pragma once

#include "engine/core/Handle.h"
#include "game/economy/Booster.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

// Calls in a friendly jet that flies and fights beside the player for a while.
class SupportShipBooster : public Booster
{
public:
    // Authored: the support jet's template, set for each mission scene by its builder.
    const Engine::GameObject* supportShip = nullptr;
    // The jet of the current scene; empty again after a scene change.
    Engine::Handle<Engine::GameObject> supportShipInstance;

    // How far ahead of the jet it appears; it then drops back to its flying distance.
    static constexpr float SpawnAhead = 250.0f;

    // One from the inventory; then a new jet ahead of the player, a gone one back in the
    // sky, or a flying one kept one more life.
    void Use() override;
};

} // namespace Varnel
