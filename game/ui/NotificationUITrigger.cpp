/*
 * Passes the request on to the authored notification, or does nothing when none is set.
 */
#include "game/ui/NotificationUITrigger.h"

#include "game/core/NotificationBase.h"

namespace Varnel
{

void NotificationUITrigger::Show()
{
    if (notification)
    {
        notification->Show();
    }
}

} // namespace Varnel
