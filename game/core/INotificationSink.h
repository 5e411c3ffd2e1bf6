#pragma once

namespace Varnel
{

class NotificationUIElement;

// Whatever displays pop-up cards in the current scene (the interface root and its notifier).
class INotificationSink
{
public:
    virtual ~INotificationSink() = default;
    virtual void ShowNotification(NotificationUIElement& element) = 0;
};

} // namespace Varnel
