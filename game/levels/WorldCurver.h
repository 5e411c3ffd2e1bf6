#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Varnel
{

// Feeds the world-bending parameters to every material of the scene each frame.
class WorldCurver : public Engine::Component
{
public:
    float curveStrength = 0.005f;
    float tiltStrength = 0.005f;
    Engine::Color worldShade = Engine::Color::White();

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

    // The materials read the shade as a darkening amount: 0 for white, 1 for black.
    static float ShadeAmount(const Engine::Color& shade);

private:
    void Apply() const;
};

} // namespace Varnel
