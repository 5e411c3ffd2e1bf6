#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Varnel
{

class CurrencyPurchasePack;

// A shop row of one currency pack: title, price, "+ 2,000 COINS" and a BUY button.
class BuyCurrencyPack : public Engine::Component
{
public:
    // Authored.
    CurrencyPurchasePack* pack = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* price = nullptr;
    Engine::Text* amount = nullptr;
    Engine::Button* m_Btn = nullptr;

    // Start: shows the pack, and again once the store has its price texts.
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Refresh();
    void HandleOnClick();
};

} // namespace Varnel
