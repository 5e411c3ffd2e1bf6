#include "game/data/PlayerSaveDataController.h"

namespace Varnel::Data
{

PlayerSaveDataController::PlayerSaveDataController()
{
    saveFile = SystemStrings::MainDataSaveFile;
    Load();
}

void PlayerSaveDataController::SetCoins(float value)
{
    SaveData().Coins = value;
    Save();
}

void PlayerSaveDataController::SetGems(float value)
{
    SaveData().Gems = value;
    Save();
}

} // namespace Varnel::Data
