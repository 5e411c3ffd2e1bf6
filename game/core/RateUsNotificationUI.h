#pragma once

#include <string>

#include "game/core/NotificationUIElement.h"

namespace Varnel
{

// The prompt asking the player to rate the game. Rating is remembered, so the prompt never
// comes back; "later" only closes it.
class RateUsNotificationUI : public NotificationUIElement
{
public:
    // Authored: the application's identifier in the platform store.
    std::string applicationId = "varnel";

    // Remembers the rating, opens the store page and closes the card.
    void Rate();

    static std::string StorePage(const std::string& applicationId)
    {
        return "market://details?id=" + applicationId;
    }
};

} // namespace Varnel
