#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

class NotificationBase;

// Shows an authored notification from a button or an authored event.
class NotificationUITrigger : public Engine::Component
{
public:
    // Authored.
    NotificationBase* notification = nullptr;

    void Show();
};

} // namespace Varnel
