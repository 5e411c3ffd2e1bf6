/*
 * Scales a marker over time: SetLock picks the direction and starts Animate, which runs frame by
 * frame and hides the marker at the end of a release.
 */
#include "game/combat/EnemyTargetLock.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Varnel::Combat
{

void EnemyTargetLock::SetLock(bool locked)
{
    if (locked)
    {
        GetGameObject().SetActive(true);
    }
    // Stopped first, or an unfinished release would go on scaling and then hide a new lock.
    StopAllSequences();
    if (GetGameObject().ActiveInHierarchy())
    {
        StartSequence(Animate(locked));
    }
}

Engine::Sequence EnemyTargetLock::Animate(bool locked)
{
    const float from = locked ? localScaleMultiplierRange.y : localScaleMultiplierRange.x;
    const float to = locked ? localScaleMultiplierRange.x : localScaleMultiplierRange.y;
    float elapsed = 0.0f;
    while (elapsed < lockTime)
    {
        elapsed += Engine::Time::DeltaTime();
        // With lockTime 0.25 and frames of 0.1 s, t is 0.4, 0.8 and then 1 (clamped), so a lock
        // shrinks from 6 to 4.8, 3.6 and 3.
        const float t = std::clamp(lockTime > 0.0f ? elapsed / lockTime : 1.0f, 0.0f, 1.0f);
        GetTransform().SetLocalScale(glm::vec3(glm::mix(from, to, t)));
        co_await Engine::WaitFrame{};
    }
    if (!locked)
    {
        GetGameObject().SetActive(false);
    }
}

} // namespace Varnel::Combat
