#pragma once

#include "game/economy/Rewardable.h"

namespace Varnel
{

class Ship;

// One fixed ship, owned and selected. It has no announcement of its own: the ship's
// purchase announces it.
class ShipReward : public Rewardable
{
public:
    // Authored.
    Ship* ship = nullptr;

    void Receive() override;
};

} // namespace Varnel
