/*
 * Turns a close request into an OnDismiss event, leaving the closing itself to the listeners.
 */
#include "game/core/NotificationUIElement.h"

namespace Varnel
{

void NotificationUIElement::Dismiss()
{
    if (Dismissable)
    {
        OnDismiss.Raise();
    }
}

} // namespace Varnel
