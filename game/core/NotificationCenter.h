#pragma once

#include <string>

namespace Varnel
{

class INotificationSink;
class MessageNotification;
class NotificationUIElement;

// Where any part of the game hands a pop-up card to the current scene without knowing the
// interface: the scene's interface root registers as the sink while it exists, and the
// content registers the plain message notification used for short announcements. Without a
// sink cards are filled but not shown, and nothing is queued.
class NotificationCenter
{
public:
    static void RegisterSink(INotificationSink* sink) { m_Sink = sink; }
    static void UnregisterSink(const INotificationSink* sink)
    {
        if (m_Sink == sink)
        {
            m_Sink = nullptr;
        }
    }
    static INotificationSink* Sink() { return m_Sink; }

    // Hands the card to the scene's notifier; false when the scene shows no notifications.
    static bool Show(NotificationUIElement& element);

    static void RegisterMessage(MessageNotification* message) { m_Message = message; }
    static void UnregisterMessage(const MessageNotification* message)
    {
        if (m_Message == message)
        {
            m_Message = nullptr;
        }
    }
    static MessageNotification* Message() { return m_Message; }
    // A card with a title and a line of text, queued like every other card; false when no
    // message notification is registered or the scene shows no notifications.
    static bool ShowMessage(const std::string& title, const std::string& message);

private:
    inline static INotificationSink* m_Sink = nullptr;
    inline static MessageNotification* m_Message = nullptr;
};

} // namespace Varnel
