#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace Varnel::Combat
{

// The lock-on marker on a shootable enemy: it shrinks onto the enemy when the player
// locks it and grows and vanishes when the lock is released. It lives with the enemies
// rather than with the player's jet, because every target carries one.
class EnemyTargetLock : public Engine::Component
{
public:
    // Authored: the marker's uniform scale when fully locked (x) and when released (y).
    glm::vec2 localScaleMultiplierRange{3.0f, 6.0f};
    float lockTime = 0.25f; // seconds of the animation

    // Locking shows the marker; releasing an inactive marker does nothing.
    void SetLock(bool locked);

private:
    Engine::Sequence Animate(bool locked);
};

} // namespace Varnel::Combat
