#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/economy/InventoryItem.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

class BuyBoosterNotification;

// Consumed in a mission for a one-off effect. Its price rises with every booster obtained
// in the current hour-long window and falls back when the window ends.
class Booster : public InventoryItem
{
public:
    // Authored: the price rise per booster obtained in the window.
    float boosterIncrementSteps = 2.0f;
    BuyBoosterNotification* buyBoosterNotification = nullptr;

    // Base price x the remote booster multiplier + steps x boosters obtained in the window.
    float Cost() const override;
    // Counts towards the escalation, then one more in the inventory and its card. Nothing
    // without a money manager.
    void CompletePurchase() override;
    // Takes one from the inventory; the effect is the subclass's.
    virtual void Use();

protected:
    // A support called into the sky (an ITimedSupport): one that has ended is re-armed, a
    // running one lasts one more life, and without one a copy of `callIn` begins at `at`.
    static void CallInSupport(const Engine::GameObject* callIn, Engine::Handle<Engine::GameObject>& instance,
                              glm::vec3 at);
};

} // namespace Varnel
