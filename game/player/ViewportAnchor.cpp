/*
 * Moves the object each frame to the world point that the camera gives for viewportPoint.
 */
#include "game/player/ViewportAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/render/Camera.h"

namespace Varnel
{

void ViewportAnchor::Start()
{
    if (!viewCamera)
    {
        viewCamera = Engine::Camera::Main();
    }
    // Places the object now rather than leaving it at its authored spot until the first late
    // update.
    LateUpdate();
}

void ViewportAnchor::LateUpdate()
{
    if (viewCamera)
    {
        GetTransform().SetPosition(viewCamera->ViewportToWorldPoint(viewportPoint));
    }
}

void ViewportAnchor::RemapReferences(const Engine::ReferenceMap& map) { map.Remap(viewCamera); }

} // namespace Varnel
