#pragma once

#include "game/core/NotificationUIElement.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The card of a booster that was bought or granted.
class BuyBoosterNotificationUI : public NotificationUIElement
{
public:
    // Authored.
    Engine::Text* nameText = nullptr;
    Engine::Image* icon = nullptr;

    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
