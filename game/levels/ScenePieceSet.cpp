/*
 * Draws 0 or 1 on each enable and sets the yaw to 180 times that.
 */
#include "game/levels/ScenePieceSet.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Varnel
{

void ScenePieceSet::OnEnable()
{
    const int k = Engine::Random::Range(0, 2);
    GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(k) * 180.0f, 0.0f});
}

} // namespace Varnel
