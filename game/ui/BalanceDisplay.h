#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/data/PurchaseUnitKind.h"

namespace Engine
{
class Text;
}

namespace Varnel
{

// The coin or gem balance, rounded to whole units (halves to even) with thousands
// separators, refreshed on every withdrawal and deposit.
class BalanceDisplay : public Engine::Component
{
public:
    // Authored.
    Engine::Text* text = nullptr;
    Data::PurchaseUnitKind unit = Data::PurchaseUnitKind::Coins;

    void Start() override;
    void OnDestroy() override;
    void Refresh();

    static std::string Format(float balance);

private:
    void* m_Subscribed = nullptr; // the money manager subscribed to
    void* m_Game = nullptr;       // the root whose OnReady is followed
};

} // namespace Varnel
