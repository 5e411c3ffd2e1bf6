#include "game/economy/CurrencyPurchasePack.h"

#include "game/economy/MoneyManager.h"

namespace Varnel
{

bool CurrencyPurchasePack::Grant()
{
    MoneyManager* money = MoneyManager::Instance();
    if (!money || !m_DesiredCurrencyUnit)
    {
        return false;
    }
    return money->Deposit(*m_DesiredCurrencyUnit, Amount());
}

} // namespace Varnel
