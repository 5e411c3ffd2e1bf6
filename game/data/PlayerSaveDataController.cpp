#include "game/data/PlayerSaveDataController.h"

#include "game/core/SaveGate.h"

namespace Varnel::Data
{

namespace
{

// The root's view of the save. Asking it anything creates the controller, whose first
// request starts the first load, as asking the controller itself would.
class ControllerSave final : public SaveGate::Save
{
public:
    bool Ready() const override { return PlayerSaveDataController::Instance().Ready(); }
    void Load() override { PlayerSaveDataController::Instance().Load(); }
};

ControllerSave g_ControllerSave;
const bool g_Registered = (SaveGate::Register(&g_ControllerSave), true);

} // namespace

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
