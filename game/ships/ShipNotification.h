#pragma once

#include <string>

#include "game/core/Notification.h"

namespace Varnel
{

class Ship;

// Announces a ship with its tier, its rank as two digits and its title: the ship-purchase
// card and the ship rank-up card are both this, each with its own template.
class ShipNotification : public Notification
{
public:
    Ship* ship = nullptr;

    void Show(Ship& subject);
    // Only Show(Ship) displays a card.
    void Show() override {}

    // "RANK 03"; two digits below ten.
    static std::string RankText(int rank);
};

} // namespace Varnel
