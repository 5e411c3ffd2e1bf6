/*
 * Keeps an object in step with shifts of the world by registering it at start and moving it, with
 * its trails, whenever a shift is announced.
 */
#include "game/levels/ResetZ.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "game/levels/IResetZRegistry.h"

namespace Varnel
{

void ResetZ::Start()
{
    // The list is built once, so trails attached later are not shifted.
    m_Trails = GetGameObject().GetComponentsInChildren<Engine::TrailRenderer>(true);
    if (IResetZRegistry* registry = IResetZRegistry::Current())
    {
        registry->Register(this);
    }
}

void ResetZ::OnDestroy()
{
    // The registry is looked up again, since the one joined at start may no longer be current.
    if (IResetZRegistry* registry = IResetZRegistry::Current())
    {
        registry->Unregister(this);
    }
}

void ResetZ::HandleOnResetZPosition(float offset)
{
    if (GetGameObject().ActiveInHierarchy())
    {
        GetTransform().Translate({0.0f, 0.0f, -offset});
        for (Engine::TrailRenderer* trail : m_Trails)
        {
            // A trail left in the world by its missile has its own course to run.
            if (trail->GetGameObject().ActiveInHierarchy() && trail->GetTransform().Parent())
            {
                // Trail points are shifted separately from the transform. An offset of 500 moves
                // them by -500 along z.
                trail->Shift({0.0f, 0.0f, -offset});
            }
        }
    }
}

} // namespace Varnel
