#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/DateTime.h"
#include "game/data/InventoryItemSaveData.h"
#include "game/data/LevelSceneSaveData.h"
#include "game/data/ShipData.h"

namespace Varnel::Data
{

// All of a player's progress, kept as one JSON document in the cloud saved game. The
// members are written in this order under exactly these names.
struct PlayerSaveData
{
    float Gems = 10.0f;
    float Coins = 1000.0f;
    std::vector<std::string> CollectedAchievements; // an id may occur more than once
    int DaysOfConsecutivePlay = 1;
    DateTime LastPlayDate;
    int EnemiesDefeated = 0;
    int DistanceTravelled = 0; // course pieces passed
    int MarksmanHitMissions = 0;
    int LevelsWellSurvived = 0;
    std::vector<ShipData> OwnedShips;
    std::optional<std::string> SelectedShipID; // null in a fresh record, "" after a ship reset
    std::vector<LevelSceneSaveData> PlayedScenes;
    DateTime BoosterPurchaseTime;
    int BoosterPurchaseMultiplier = 0;
    std::vector<InventoryItemSaveData> Inventory;

    // A fresh record: both dates are the wall clock's now.
    PlayerSaveData();

    friend bool operator==(const PlayerSaveData&, const PlayerSaveData&) = default;
};

} // namespace Varnel::Data
