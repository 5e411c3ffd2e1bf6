#include "game/levels/ResetZ.h"

#include "engine/core/GameObject.h"
#include "game/combat/SpawnManager.h"

namespace Varnel
{

void ResetZ::Start()
{
    if (Combat::SpawnManager* manager = Combat::SpawnManager::Instance())
    {
        manager->Register(this);
    }
}

void ResetZ::OnDestroy()
{
    if (Combat::SpawnManager* manager = Combat::SpawnManager::Instance())
    {
        manager->Unregister(this);
    }
}

void ResetZ::HandleOnResetZPosition(float offset)
{
    if (GetGameObject().ActiveInHierarchy())
    {
        GetTransform().Translate({0.0f, 0.0f, -offset});
    }
}

} // namespace Varnel
