#pragma once

#include <string>

#include "game/core/MessageNotification.h"

namespace Varnel
{

// The store's failure message on a message card. Show(message) only stores the message;
// Show() puts the stored one on the card and displays it.
class IAPFailedNotification : public MessageNotification
{
public:
    std::string message;
    std::string title = "PURCHASE FAILED";

    void Show(const std::string& failure) { message = failure; }
    void Show() override { MessageNotification::Show(title, message); }
};

} // namespace Varnel
