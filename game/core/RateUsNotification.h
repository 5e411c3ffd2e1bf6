#pragma once

#include "game/core/Notification.h"

namespace Varnel
{

// The rate prompt: shown only while the player has not rated the game.
class RateUsNotification : public Notification
{
public:
    static bool Rated();
    void Show() override;
};

} // namespace Varnel
