#pragma once

#include <string>

#include "game/core/Notification.h"

namespace Varnel
{

// A heading and a line of text on a MessageNotificationUI card.
class MessageNotification : public Notification
{
public:
    // Stops being the one announcements use.
    ~MessageNotification() override;

    // Fills the card and shows it.
    void Show(const std::string& title, const std::string& message);
    using Notification::Show;
};

} // namespace Varnel
