#pragma once

#include "engine/core/Component.h"

namespace Varnel::Combat
{

// Spins a model part about the world's up axis, from a random start angle.
class AlienSpinner : public Engine::Component
{
public:
    float revolutionSpeed = 2.0f; // degrees per second, authored

    // OnEnable: a random whole-degree turn in [-360, 359].
    void OnEnable() override;
    void Update() override;

private:
    void TurnAboutUp(float degrees);
};

} // namespace Varnel::Combat
