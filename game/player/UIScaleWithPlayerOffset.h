#pragma once

#include "game/player/ScaleWithPlayerOffset.h"

namespace Varnel
{

// A marker or label in the world that keeps its apparent size: it faces the camera's
// pitch and grows in proportion to its distance ahead of the jet. Its rectangle (or
// mesh) is scaled through the object's own transform.
class UIScaleWithPlayerOffset : public ScaleWithPlayerOffset
{
public:
    // Start: pitched like the main camera, yaw and roll kept.
    void Start() override;

protected:
    // d >= minOffset: local scale <- (1, 1, 1) x d x scaleFactor.
    void ScaleForOffset(float offset, float deltaTime) override;
};

} // namespace Varnel
