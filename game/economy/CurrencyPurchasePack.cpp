/*
 * Pays a pack's amount into the player's balance and announces it. The card is shown only after
 * the deposit succeeded, so a false result means no announcement.
 */
#include "game/economy/CurrencyPurchasePack.h"

#include "game/economy/BuyCurrencyNotification.h"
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
    if (!money->Deposit(*m_DesiredCurrencyUnit, Amount()))
    {
        return false;
    }
    if (buyCurrencyNotification)
    {
        buyCurrencyNotification->Show(*this);
    }
    return true;
}

} // namespace Varnel
