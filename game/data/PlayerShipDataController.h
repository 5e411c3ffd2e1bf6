#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/PlayerSaveDataSubcontrollerBase.h"
#include "game/data/ShipSaveInfo.h"

namespace Varnel::Data
{

// Owned ships, their upgrades and colour, and the ship flown next.
class PlayerShipDataController : public PlayerSaveDataSubcontrollerBase<PlayerShipDataController>
{
public:
    // Null in a fresh record, empty after a reset.
    const std::optional<std::string>& SelectedShipID() const { return SaveData().SelectedShipID; }
    void SetSelectedShipID(std::string id) { SaveData().SelectedShipID = std::move(id); }
    const std::vector<ShipData>& OwnedShips() const { return SaveData().OwnedShips; }
    void SetOwnedShips(std::vector<ShipData> ships) { SaveData().OwnedShips = std::move(ships); }

    ShipData* Get(const ShipSaveInfo& ship);
    bool Has(const ShipSaveInfo& ship) { return Get(ship) != nullptr; }
    // A new entry (colour index modulo 8) and a save; an owned ship is logged and left.
    void Add(const ShipSaveInfo& ship);
    // New upgrade snapshot and the colour index as given, and a save.
    void Update(const ShipSaveInfo& ship);
    // Selects an owned ship and saves.
    void SetActive(const ShipSaveInfo& ship);

    void Reset() override;

private:
    friend class PlayerSaveDataSubcontrollerBase<PlayerShipDataController>;
    PlayerShipDataController() = default;
};

} // namespace Varnel::Data
