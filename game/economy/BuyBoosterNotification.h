#pragma once

#include "game/core/Notification.h"

namespace Varnel
{

class Booster;

// Announces a booster the player obtained, with its name and icon.
class BuyBoosterNotification : public Notification
{
public:
    Booster* booster = nullptr;

    void Show(Booster& obtained);
    void Show() override;
};

} // namespace Varnel
