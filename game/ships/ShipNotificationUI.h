#pragma once

#include "game/core/NotificationUIElement.h"

namespace Engine
{
class Text;
}

namespace Varnel
{

// The card of a ship: bought, granted or risen in rank. Its heading is authored per card.
class ShipNotificationUI : public NotificationUIElement
{
public:
    // Authored.
    Engine::Text* tier = nullptr;
    Engine::Text* rank = nullptr;
    Engine::Text* nameText = nullptr;

    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
