/*
 * Accepts the first reported place inside the flyable limits, passes it to the listeners and then
 * switches the probe off.
 */
#include "game/levels/PathDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/levels/ShipMovementSettings.h"

namespace Varnel
{

void PathDetector::OnEnable()
{
    disableTime = static_cast<float>(Engine::Time::TimeSinceLevelLoad()) + lifetime;
}

void PathDetector::FoundPath(const glm::vec3& position)
{
    if (foundPath)
    {
        return;
    }
    if (settings)
    {
        const auto [minX, maxX] = settings->HorizontalLimits();
        const auto [minY, maxY] = settings->VerticalLimits();
        if (position.x < minX || position.x > maxX || position.y < minY || position.y > maxY)
        {
            return;
        }
    }
    // Set before the event is raised, so a further report made by a listener during the call is
    // ignored.
    foundPath = true;
    OnFoundPath.Raise(position);
    Deactivate();
}

void PathDetector::Deactivate()
{
    // Cleared so that the probe can search again the next time it is enabled.
    foundPath = false;
    if (GetGameObject().ActiveSelf())
    {
        GetGameObject().SetActive(false);
    }
}

} // namespace Varnel
