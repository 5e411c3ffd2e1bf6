#pragma once

#include "game/data/DataControllerBase.h"
#include "game/data/PlayerSaveData.h"

namespace Varnel::Data
{

// The live progress record and its saved game "cstrsv0.dat". The first request of
// Instance starts the first load.
class PlayerSaveDataController : public DataControllerBase<PlayerSaveDataController, PlayerSaveData>
{
public:
    float Coins() { return SaveData().Coins; }
    float Gems() { return SaveData().Gems; }
    // Each write saves.
    void SetCoins(float value);
    void SetGems(float value);

private:
    friend class DataControllerBase<PlayerSaveDataController, PlayerSaveData>;
    PlayerSaveDataController();
};

} // namespace Varnel::Data
