#include "game/player/JetCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/levels/SmoothDamp.h"
#include "game/player/Player.h"
#include "game/settings/PerformanceSettings.h"

namespace Varnel
{

void JetCamera::Start()
{
    if (!postProcessCamera)
    {
        postProcessCamera = GetComponent<Engine::Camera>();
    }
    if (performanceSettings)
    {
        performanceSettings->OnSettingChanged.Add(
            [this](int level) { HandleOnPerformanceSettingsUpdated(level); }, this);
        HandleOnPerformanceSettingsUpdated(performanceSettings->Level());
    }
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

void JetCamera::OnDestroy()
{
    if (performanceSettings)
    {
        performanceSettings->OnSettingChanged.RemoveOwner(this);
    }
}

void JetCamera::HandleOnPerformanceSettingsUpdated(int level)
{
    if (!postProcessCamera)
    {
        return;
    }
    switch (level)
    {
    // Bloom and vignette cost a software-rendered frame about as much as the rest of the
    // world: only High, which asks for the device's full rate and quality, pays for them.
    case Performance::PerformanceSettings::Low:
    case Performance::PerformanceSettings::Medium:
        postProcessCamera->postProcessing = false;
        break;
    case Performance::PerformanceSettings::High:
        postProcessCamera->postProcessing = true;
        break;
    default:
        break; // an unknown level changes nothing
    }
}

void JetCamera::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(postProcessCamera);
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
    glm::vec3 next(current.x + (p.x - current.x) * trackDamping.first,
                   current.y + (p.y - current.y) * trackDamping.second, p.z);
    if (maxSideLag >= 0.0f)
    {
        next.x = std::clamp(next.x, jet.x - maxSideLag, jet.x + maxSideLag);
    }
    camera.SetPosition(next + offset);
}

} // namespace Varnel
