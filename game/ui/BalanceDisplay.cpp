#include "game/ui/BalanceDisplay.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/MoneyManager.h"

namespace Varnel
{

void BalanceDisplay::Start()
{
    if (MoneyManager* money = MoneyManager::Instance())
    {
        money->OnMoneyWithdrawnOrDeposited.Add([this] { Refresh(); }, this);
        m_Subscribed = money;
    }
    // A display made before the save was read would otherwise show a fresh record's balance.
    if (GameManager* game = GameManager::Instance())
    {
        game->OnReady.Add([this] { Refresh(); }, this);
        m_Game = game;
    }
    Refresh();
}

void BalanceDisplay::OnDestroy()
{
    if (MoneyManager* money = MoneyManager::Instance(); money && money == m_Subscribed)
    {
        money->OnMoneyWithdrawnOrDeposited.RemoveOwner(this);
    }
    m_Subscribed = nullptr;
    if (GameManager* game = GameManager::Instance(); game && game == m_Game)
    {
        game->OnReady.RemoveOwner(this);
    }
    m_Game = nullptr;
}

void BalanceDisplay::Refresh()
{
    const MoneyManager* money = MoneyManager::Instance();
    if (!text || !money)
    {
        return;
    }
    text->SetText(Format(unit == Data::PurchaseUnitKind::Gems ? money->Gems() : money->Coins()));
}

std::string BalanceDisplay::Format(float balance)
{
    // nearbyint keeps the default rounding mode: exact halves go to the even neighbour.
    return MoneyManager::GroupThousands(std::nearbyint(static_cast<double>(balance)), 0);
}

} // namespace Varnel
