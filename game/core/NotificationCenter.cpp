/*
 * Forwards cards and short messages to whichever sink and message notification are registered at
 * the time of the call.
 */
#include "game/core/NotificationCenter.h"

#include "game/core/INotificationSink.h"
#include "game/core/MessageNotification.h"

namespace Varnel
{

bool NotificationCenter::Show(NotificationUIElement& element)
{
    if (!m_Sink)
    {
        return false;
    }
    m_Sink->ShowNotification(element);
    return true;
}

bool NotificationCenter::ShowMessage(const std::string& title, const std::string& message)
{
    if (!m_Message)
    {
        return false;
    }
    m_Message->Show(title, message);
    // The call above returns nothing, so the result is judged by the sink.
    return m_Sink != nullptr;
}

} // namespace Varnel
