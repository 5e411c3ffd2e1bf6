#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// Marks an object that moves back with the course when the spawn manager shifts the
// world towards the origin.
class ResetZ : public Engine::Component
{
public:
    // Joins the scene's spawn manager, if there is one.
    void Start() override;
    void OnDestroy() override;

    // Active objects move by (0, 0, -offset); inactive ones stay.
    void HandleOnResetZPosition(float offset);
};

} // namespace Varnel
