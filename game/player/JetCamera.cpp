#include "game/player/JetCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/levels/SmoothDamp.h"
#include "game/player/Player.h"

namespace Varnel
{

void JetCamera::Start()
{
    if (!Player::Instance() || !settings)
    {
        return;
    }
    const auto& limits = settings->HorizontalLimits();
    const float span = limits.second - limits.first;
    if (span > 0.0f)
    {
        horizontalOffsetMultiplier =
            (horizontalMovementMinMax.second - horizontalMovementMinMax.first) / span;
    }
}

void JetCamera::LateUpdate()
{
    Player* player = Player::Instance();
    if (!player)
    {
        return;
    }
    const glm::vec3 jet = player->GetTransform().Position();
    const glm::vec3 target(jet.x * horizontalOffsetMultiplier, jet.y, jet.z);
    Engine::Transform& camera = GetTransform();
    const glm::vec3 current = camera.Position() - offset;
    glm::vec3 p = target;
    if (smooth)
    {
        const float dt = Engine::Time::DeltaTime();
        p.x = SpringStep(current.x, target.x, moveSmoothVelocity.x, smoothMoveTime, dt);
        p.y = SpringStep(current.y, target.y, moveSmoothVelocity.y, smoothMoveTime, dt);
        p.z = SpringStep(current.z, target.z, moveSmoothVelocity.z, smoothMoveTime, dt);
    }
    const glm::vec3 next(current.x + (p.x - current.x) * trackDamping.first,
                         current.y + (p.y - current.y) * trackDamping.second, p.z);
    camera.SetPosition(next + offset);
}

} // namespace Varnel
