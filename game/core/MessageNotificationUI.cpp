/*
 * Writes a heading and a text into the card's two labels, skipping one that is not set, and remaps
 * both pointers through a reference map.
 */
#include "game/core/MessageNotificationUI.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"

namespace Varnel
{

void MessageNotificationUI::Set(const std::string& heading, const std::string& text)
{
    if (title)
    {
        title->SetText(heading);
    }
    if (message)
    {
        message->SetText(text);
    }
}

void MessageNotificationUI::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(title);
    map.Remap(message);
}

} // namespace Varnel
