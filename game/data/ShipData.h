#pragma once

#include <string>

#include "game/data/ShipStatUpgrade.h"

namespace Varnel::Data
{

// One owned ship in the save record.
struct ShipData
{
    std::string id;
    ShipStatUpgrade upgrades;
    int shipMaterialIndex = 0;

    ShipData() = default;
    // A palette holds at most eight colours: the index is kept as its remainder by 8,
    // with the sign of the given index (9 gives 1, -3 stays -3).
    ShipData(std::string shipId, const ShipStatUpgrade& shipUpgrades, int materialIndex)
        : id(std::move(shipId)), upgrades(shipUpgrades), shipMaterialIndex(materialIndex % 8)
    {
    }

    friend bool operator==(const ShipData&, const ShipData&) = default;
};

} // namespace Varnel::Data
