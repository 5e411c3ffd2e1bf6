#include "game/economy/Booster.h"

#include "game/data/PlayerInventoryDataController.h"
#include "game/economy/BuyBoosterNotification.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/RemoteSettingsManager.h"

namespace Varnel
{

float Booster::Cost() const
{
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

} // namespace Varnel
