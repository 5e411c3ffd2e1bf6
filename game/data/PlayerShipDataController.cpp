/*
 * Maintains the owned ships and the selected one in the live progress record. Ships are matched by
 * id alone. A refused call logs the ship's title and leaves without saving; a successful one
 * changes the record, logs and then saves.
 */
#include "game/data/PlayerShipDataController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Varnel::Data
{

ShipData* PlayerShipDataController::Get(const ShipSaveInfo& ship)
{
    std::vector<ShipData>& ships = SaveData().OwnedShips;
    const auto it =
        std::find_if(ships.begin(), ships.end(), [&](const ShipData& owned) { return owned.id == ship.id; });
    return it == ships.end() ? nullptr : &*it;
}

void PlayerShipDataController::Add(const ShipSaveInfo& ship)
{
    // An owned ship keeps its stored upgrades and colour here; Update is the call that overwrites
    // them.
    if (Has(ship))
    {
        Engine::Log::Info("Ship not added " + ship.title);
        return;
    }
    SaveData().OwnedShips.emplace_back(ship.id, ship.upgrades, ship.colorIndex);
    Engine::Log::Info("Ship added " + ship.title);
    Save();
}

void PlayerShipDataController::Update(const ShipSaveInfo& ship)
{
    ShipData* owned = Get(ship);
    if (!owned)
    {
        Engine::Log::Info("Ship not updated " + ship.title);
        return;
    }
    owned->upgrades = ship.upgrades;
    owned->shipMaterialIndex = ship.colorIndex;
    Engine::Log::Info("Ship updated " + ship.title);
    Save();
}

void PlayerShipDataController::SetActive(const ShipSaveInfo& ship)
{
    // Only an owned ship can be selected, so Add has to come before SetActive.
    if (!Has(ship))
    {
        Engine::Log::Info("Ship not activated " + ship.title);
        return;
    }
    SaveData().SelectedShipID = ship.id;
    Engine::Log::Info("Ship activated " + ship.title);
    Save();
}

void PlayerShipDataController::Reset()
{
    SaveData().OwnedShips.clear();
    // An empty string still counts as a value in the optional, so code that tests only for null
    // will see a selection after a reset.
    SaveData().SelectedShipID = std::string();
    Save();
}

} // namespace Varnel::Data
