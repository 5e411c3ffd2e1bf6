#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Varnel::Combat
{

// The explosion child of something that can be shot down. At a death it is left in the
// world where the owner died and shown; a while later it goes back under its owner, hidden
// and ready for the next death.
//
// An owner that is switched off in the same moment stops its own sequences, so the wait
// then runs on a component of the effect's object. A pooled owner that comes back before
// the wait is over leaves the effect where it is until its time is up.
class DeathEffect
{
public:
    // Wakes a hidden effect once, while its owner is being made (a pool filling): its first
    // showing in play would otherwise size its particle pools then.
    static void Prepare(Engine::GameObject* effect);
    // Detaches and shows `effect`; it returns under `owner` after `seconds` of game time.
    // `ownerStaysOn`: the owner is not switched off at this death and can carry the wait.
    void Release(Engine::GameObject* effect, Engine::Component& owner, float seconds,
                 bool ownerStaysOn = false);
    // The owner was enabled: the effect is hidden under it, unless it is still showing the
    // last death (then it returns when its time is up).
    void OnOwnerEnabled(Engine::GameObject* effect, Engine::Component& owner);

    // Under `owner` at local position and rotation zero, switched off.
    static void ReturnHome(Engine::GameObject& effect, Engine::Component& owner);

private:
    void StartReturn(Engine::GameObject& effect, Engine::Component& owner, Engine::Component& carrier,
                     float seconds);

    double m_ReturnTime = 0.0;                   // scene time at which the effect goes back
    Engine::Handle<Engine::Component> m_Carrier; // runs the wait; it ends if this is switched off
};

} // namespace Varnel::Combat
