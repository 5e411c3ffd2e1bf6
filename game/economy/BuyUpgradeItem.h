#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Varnel
{

class UpgradeItem;

// A shop row of one upgrade item: title, what it adds and what it costs in energy, the
// price, the number owned and a BUY button.
class BuyUpgradeItem : public Engine::Component
{
public:
    // Authored.
    Engine::Text* itemName = nullptr;
    Engine::Text* effect = nullptr;
    Engine::Text* cost = nullptr;
    Engine::Text* count = nullptr;
    Engine::Button* m_Btn = nullptr;
    UpgradeItem* item = nullptr;

    // Start: shows the item and follows the balances, whose changes come with every purchase.
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Set(UpgradeItem* value);
    void HandleOnClick();

    // "+ 15 HEALTH", with damage in halves.
    static std::string EffectText(const UpgradeItem& item);

private:
    void* m_Subscribed = nullptr;
};

} // namespace Varnel
