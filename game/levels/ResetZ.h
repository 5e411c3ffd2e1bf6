#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine
{
class TrailRenderer;
}

namespace Varnel
{

// Marks an object that moves back with the course when the spawn manager shifts the
// world towards the origin.
class ResetZ : public Engine::Component
{
public:
    // Joins the scene's spawn manager, if there is one; finds the trails it carries.
    void Start() override;
    void OnDestroy() override;

    // Active objects move by (0, 0, -offset), their trails' points with them; inactive ones stay.
    void HandleOnResetZPosition(float offset);

private:
    std::vector<Engine::TrailRenderer*> m_Trails; // children of this object, found at start
};

} // namespace Varnel
