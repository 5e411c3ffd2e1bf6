#pragma once

#include <vector>

#include "engine/core/DataAsset.h"

namespace Varnel
{

class Ship;

// The catalogue of ships, in browse order, and the ship a new profile is given.
class ShipLibrary : public Engine::DataAsset
{
public:
    // Authored.
    std::vector<Ship*> library;
    int defaultShipIndex = 0;

    // Null when the index is outside the list.
    Ship* DefaultShip() const;
    // With no ship owned the default ship becomes owned first (not selected); then the
    // ship of the saved selected id, else the default ship.
    Ship* SelectedShip() const;
    // The same without giving the default ship: for views shown before the save is read.
    Ship* PeekSelectedShip() const;
    // Only an owned ship can be selected; false (nothing changes) otherwise.
    bool SetSelectedShip(Ship& ship) const;
    bool PlayerOwnsShip(const Ship& ship) const;
    Ship* GetShip(int index) const;
    // -1 when absent.
    int GetShipIndex(const Ship* ship) const;
    // Every ship from the save record (upgrades and colours).
    void InitializeAll() const;
};

} // namespace Varnel
