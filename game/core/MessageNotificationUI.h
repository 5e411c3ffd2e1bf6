#pragma once

#include "game/core/NotificationUIElement.h"

namespace Engine
{
class Text;
}

namespace Varnel
{

// A card with a heading and a line of text: store failures, short announcements.
class MessageNotificationUI : public NotificationUIElement
{
public:
    // Authored.
    Engine::Text* title = nullptr;
    Engine::Text* message = nullptr;

    void Set(const std::string& heading, const std::string& text);
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
