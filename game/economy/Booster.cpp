/*
 * Prices boosters, adds them to the inventory and spends them again. A subclass calls Use first to
 * take one out, then applies its own effect, for which CallInSupport serves those that bring an
 * object into the scene.
 */
#include "game/economy/Booster.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/economy/ITimedSupport.h"

#include "game/data/PlayerInventoryDataController.h"
#include "game/economy/BuyBoosterNotification.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/RemoteSettingsManager.h"

namespace Varnel
{

float Booster::Cost() const
{
    // The remote multiplier scales only the base price, not the rise: base 10, multiplier 1.5,
    // steps 2 and 3 obtained give 15 + 6 = 21.
    const int obtained = Data::PlayerInventoryDataController::Instance().BoosterPurchaseMultiplier();
    return m_Cost * RemoteSettingsManager::boosterPriceMultiplier +
           boosterIncrementSteps * static_cast<float>(obtained);
}

void Booster::CompletePurchase()
{
    MoneyManager* money = MoneyManager::Instance();
    if (!money)
    {
        return;
    }
    money->BuyBooster();
    Data::PlayerInventoryDataController::Instance().Add(m_ID, 1);
    if (buyBoosterNotification)
    {
        buyBoosterNotification->Show(*this);
    }
}

void Booster::Use()
{
    Data::PlayerInventoryDataController::Instance().Remove(m_ID, 1);
}

void Booster::CallInSupport(const Engine::GameObject* callIn, Engine::Handle<Engine::GameObject>& instance,
                            glm::vec3 at)
{
    if (Engine::GameObject* running = instance.Get())
    {
        // An ended support is an inactive object that its handle still finds, so activating it is
        // enough and no second copy is made.
        if (!running->ActiveSelf())
        {
            running->SetActive(true);
        }
        else if (ITimedSupport* timed = running->GetComponent<ITimedSupport>())
        {
            timed->Extend();
        }
        return;
    }
    if (callIn)
    {
        // glm::quat takes w first, so this is the identity rotation.
        instance = Engine::GameObject::Instantiate(*callIn, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

} // namespace Varnel
