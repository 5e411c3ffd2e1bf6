#pragma once

#include "engine/core/Sequence.h"

namespace Engine
{
class Component;
class GameObject;
} // namespace Engine

namespace Varnel::Combat
{

// The explosion child of something that can be shot down. At a death it is left in the
// world where the owner died and shown; a while later it goes back under its owner, hidden
// and ready for the next death.
//
// The owner is usually switched off in the same moment, which stops its own sequences, so
// the wait also runs on the effect's object when that has a component to carry it. A
// pooled owner that comes back before the wait is over leaves the effect where it is.
class DeathEffect
{
public:
    // Detaches and shows `effect`; it returns under `owner` after `seconds` of game time.
    void Release(Engine::GameObject* effect, Engine::Component& owner, float seconds);
    // The owner was enabled: the effect is hidden under it, unless it is still showing the
    // last death (then it returns when its time is up).
    void OnOwnerEnabled(Engine::GameObject* effect, Engine::Component& owner);

    // Under `owner` at local position and rotation zero, switched off.
    static void ReturnHome(Engine::GameObject& effect, Engine::Component& owner);

private:
    void StartReturn(Engine::GameObject& effect, Engine::Component& owner, float seconds);

    double m_ReturnTime = 0.0; // scene time at which the effect goes back
};

} // namespace Varnel::Combat
