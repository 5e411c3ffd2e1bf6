#pragma once

#include <string>

#include "game/ships/ShipStatUpgrade.h"

namespace Varnel::Data
{

// What the ship save view needs to know of a ship: its key, its display title, its
// current upgrade amounts and the colour index in use.
struct ShipSaveInfo
{
    std::string id;
    std::string title;
    ShipStatSystem::ShipStatUpgrade upgrades;
    int colorIndex = 0;
};

} // namespace Varnel::Data
