#include "game/mission/MissionSeams.h"

#include "game/audio/AudioClipPlayer.h"
#include "game/levels/ScenePieceSpawner.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"

namespace Varnel
{

void MissionSeams::Install()
{
    ScenePieceSpawner::RegisterWithPlayer = [](IPlayerTriggerEnterListener& listener)
    {
        Player* player = Player::Instance();
        if (PlayerController* controller = player ? player->Controller() : nullptr)
        {
            controller->PlayerTriggerEnterListeners.push_back(&listener);
        }
    };
    Audio::AudioClipPlayer::GamePauseEvent = []() -> Engine::Event<bool>*
    {
        GameplayManager* gameplay = GameplayManager::Instance();
        return gameplay ? &gameplay->OnGamePause : nullptr;
    };
}

} // namespace Varnel
