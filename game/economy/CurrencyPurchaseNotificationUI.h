#pragma once

#include "game/core/NotificationUIElement.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The card of coins or gems that arrived: the amount in the currency's colour and a line
// from the shop's character.
class CurrencyPurchaseNotificationUI : public NotificationUIElement
{
public:
    // Authored.
    Engine::Image* currencyRewardIcon = nullptr;
    Engine::Text* currencyRewardText = nullptr;
    Engine::Text* message = nullptr;

    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
