/*
 * Fills the static hooks of the spawner, audio, combat, reward and profile code with lambdas that
 * reach the mission through its singletons. The lambdas look up GameplayManager or Player when
 * called, not when installed, so Install can run before a mission exists and the hooks follow
 * whichever mission is current. With nothing to look up, a hook returns null, an empty optional or
 * a default result, or does nothing.
 */
#include "game/mission/MissionSeams.h"

#include "game/audio/AudioClipPlayer.h"
#include "game/combat/MainObjectiveSource.h"
#include "game/economy/LevelCurrencyReward.h"
#include "game/levels/ScenePieceSpawner.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/IObjective.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/profile/MissionResultSource.h"

namespace Varnel
{
namespace
{

// The running mission's main objective, looked up at every question: the enemy spawners
// may ask before the mission run has made its objectives.
class GameplayMainObjective : public Combat::IMainObjective
{
public:
    // Static so that the provider in Install can test for an objective without needing an adapter
    // instance.
    static ObjectiveSystem::IObjective* Objective()
    {
        GameplayManager* gameplay = GameplayManager::Instance();
        return gameplay ? gameplay->MainObjective() : nullptr;
    }
    float Target() const override
    {
        const ObjectiveSystem::IObjective* objective = Objective();
        return objective ? objective->Target() : 0.0f;
    }
    bool Met() override
    {
        // Asking may initialise the objective, so this method cannot be const as Target is.
        ObjectiveSystem::IObjective* objective = Objective();
        return objective && objective->Met();
    }
};

} // namespace

void MissionSeams::Install()
{
    ScenePieceSpawner::RegisterWithPlayer = [](IPlayerTriggerEnterListener& listener)
    {
        Player* player = Player::Instance();
        if (PlayerController* controller = player ? player->Controller() : nullptr)
        {
            // Only the address is passed on, so the listener has to stay alive for as long as the
            // controller may call it. Without a player the registration is dropped, not queued.
            controller->PlayerTriggerEnterListeners.push_back(&listener);
        }
    };
    Audio::AudioClipPlayer::GamePauseEvent = []() -> Engine::Event<bool>*
    {
        GameplayManager* gameplay = GameplayManager::Instance();
        // The pointer leads into the current GameplayManager and must not be used after that
        // object is gone.
        return gameplay ? &gameplay->OnGamePause : nullptr;
    };
    Combat::MainObjectiveSource::Provider = []() -> Combat::IMainObjective*
    {
        // One adapter serves every mission, because it has no state of its own and finds the
        // objective at each call. Returning null instead of the adapter tells the caller that
        // there is no objective at the moment.
        static GameplayMainObjective main;
        return GameplayMainObjective::Objective() ? &main : nullptr;
    };
    LevelCurrencyReward::MissionScore = []() -> std::optional<int>
    {
        GameplayManager* gameplay = GameplayManager::Instance();
        // The empty optional keeps "no mission" apart from a mission with a score of 0.
        return gameplay ? std::optional<int>(gameplay->GetScore()) : std::nullopt;
    };
    Profile::MissionResultSource::LevelCompletedProvider = []() -> Engine::Event<>*
    {
        GameplayManager* gameplay = GameplayManager::Instance();
        return gameplay ? &gameplay->OnLevelCompleted : nullptr;
    };
    Profile::MissionResultSource::ResultProvider = []
    {
        Profile::MissionResult result;
        GameplayManager* gameplay = GameplayManager::Instance();
        if (!gameplay)
        {
            return result;
        }
        result.score = gameplay->GetScore();
        result.destroyedEnemies = gameplay->KilledEnemies();
        result.travelledDistance = gameplay->TravelledDistance();
        result.missileAccuracy = gameplay->MissileAccuracy();
        Player* player = Player::Instance();
        // Without a player or health component both fractions keep the defaults of MissionResult.
        if (const PlayerHealth* health = player ? player->Health() : nullptr)
        {
            // The check avoids dividing by a base of zero. Health 30 of base 120 gives 0.25; the
            // result is not clamped, so health above the base gives more than 1.
            result.healthFraction =
                health->BaseHealth() > 0.0f ? health->Health() / health->BaseHealth() : 0.0f;
            result.shieldFraction =
                health->BaseShield() > 0.0f ? health->Shield() / health->BaseShield() : 0.0f;
        }
        return result;
    };
}

} // namespace Varnel
