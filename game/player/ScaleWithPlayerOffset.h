#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// Grows an object while it is far ahead of the jet, faster the farther it is, so that
// distant scenery reads from the cockpit. Closer than minOffset nothing changes.
class ScaleWithPlayerOffset : public Engine::Component
{
public:
    // Authored.
    float scaleFactor = 1.0f;
    float minOffset = 5.0f; // world units ahead of the jet along z

    // Update: the per-frame hook with the distance ahead, when a jet exists.
    void Update() override;

protected:
    // d >= minOffset: local scale x (1 + scaleFactor x d x frame time).
    virtual void ScaleForOffset(float offset, float deltaTime);
};

} // namespace Varnel
