#include "game/economy/SupportShipBooster.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/core/LocalPlayer.h"
#include "game/economy/ITimedSupport.h"

namespace Varnel
{

void SupportShipBooster::Use()
{
    Booster::Use();
    Engine::GameObject* jet = supportShipInstance.Get();
    if (!jet)
    {
        if (supportShip)
        {
            supportShipInstance = Engine::GameObject::Instantiate(
                *supportShip, LocalPlayer::Position() + glm::vec3(0.0f, 0.0f, SpawnAhead),
                glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        return;
    }
    if (!jet->ActiveSelf())
    {
        jet->SetActive(true);
    }
    else if (ITimedSupport* timed = jet->GetComponent<ITimedSupport>())
    {
        timed->Extend();
    }
}

} // namespace Varnel
