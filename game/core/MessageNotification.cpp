#include "game/core/MessageNotification.h"

#include "game/core/MessageNotificationUI.h"
#include "game/core/NotificationCenter.h"

namespace Varnel
{

MessageNotification::~MessageNotification()
{
    NotificationCenter::UnregisterMessage(this);
}

void MessageNotification::Show(const std::string& title, const std::string& message)
{
    if (MessageNotificationUI* card = InstanceAs<MessageNotificationUI>())
    {
        card->Set(title, message);
    }
    Notification::Show(); // not the override: a subclass's Show() comes back here
}

} // namespace Varnel
