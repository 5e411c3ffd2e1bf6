/*
 * Resolves the ship in use by matching the saved selected id against the catalogue, with the
 * default ship as fallback. SelectedShip may first write the default ship into the save record and
 * then shares PeekSelectedShip's search, which writes nothing. Selection goes back through the
 * same record, after the ship itself has confirmed that it is owned.
 */
#include "game/ships/ShipLibrary.h"

#include <algorithm>

#include "game/data/PlayerShipDataController.h"
#include "game/ships/Ship.h"

namespace Varnel
{

Ship* ShipLibrary::DefaultShip() const
{
    return GetShip(defaultShipIndex);
}

Ship* ShipLibrary::SelectedShip() const
{
    Data::PlayerShipDataController& ships = Data::PlayerShipDataController::Instance();
    if (ships.OwnedShips().empty())
    {
        // A default index outside the list gives null here, and then nothing is added to the
        // record.
        if (Ship* fallback = DefaultShip())
        {
            ships.Add(fallback->SaveInfo());
        }
    }
    return PeekSelectedShip();
}

Ship* ShipLibrary::PeekSelectedShip() const
{
    Data::PlayerShipDataController& ships = Data::PlayerShipDataController::Instance();
    Ship* fallback = DefaultShip();
    if (const std::optional<std::string>& selected = ships.SelectedShipID())
    {
        // Matched by id, with null entries skipped; a saved id that is no longer in the catalogue
        // ends at the fallback.
        const auto it = std::find_if(library.begin(), library.end(),
                                     [&](const Ship* ship) { return ship && ship->id == *selected; });
        if (it != library.end())
        {
            return *it;
        }
    }
    return fallback;
}

bool ShipLibrary::SetSelectedShip(Ship& ship) const
{
    if (!PlayerOwnsShip(ship))
    {
        Data::PlayerShipDataController::Instance().SetActive(ship.SaveInfo()); // logs the refusal
        return false;
    }
    Data::PlayerShipDataController::Instance().SetActive(ship.SaveInfo());
    return true;
}

bool ShipLibrary::PlayerOwnsShip(const Ship& ship) const
{
    return ship.Owned();
}

Ship* ShipLibrary::GetShip(int index) const
{
    return index >= 0 && index < static_cast<int>(library.size()) ? library[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

int ShipLibrary::GetShipIndex(const Ship* ship) const
{
    // Compares pointers, not ids.
    const auto it = std::find(library.begin(), library.end(), ship);
    return it == library.end() ? -1 : static_cast<int>(it - library.begin());
}

void ShipLibrary::InitializeAll() const
{
    for (Ship* ship : library)
    {
        if (ship)
        {
            ship->Initialize();
        }
    }
}

} // namespace Varnel
