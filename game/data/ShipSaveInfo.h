#pragma once

#include <string>

#include "game/data/ShipStatUpgrade.h"

namespace Varnel::Data
{

// What the ship save view needs to know of a ship: its key, its display title, its
// current upgrade amounts and the colour index in use.
struct ShipSaveInfo
{
    std::string id;
    std::string title;
    ShipStatUpgrade upgrades;
    int colorIndex = 0;
};

} // namespace Varnel::Data
