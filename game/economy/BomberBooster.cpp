#include "game/economy/BomberBooster.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/economy/ITimedSupport.h"

namespace Varnel
{

void BomberBooster::Use()
{
    Booster::Use();
    if (Engine::GameObject* strike = bomberInstance.Get())
    {
        if (!strike->ActiveSelf())
        {
            strike->SetActive(true);
        }
        else if (ITimedSupport* timed = strike->GetComponent<ITimedSupport>())
        {
            timed->Extend();
        }
        return;
    }
    if (airstrike)
    {
        bomberInstance = Engine::GameObject::Instantiate(*airstrike, glm::vec3(0.0f, 0.0f, SpawnZ),
                                                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

} // namespace Varnel
