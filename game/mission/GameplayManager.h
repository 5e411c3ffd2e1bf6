#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/levels/IPlayerTriggerEnterListener.h"

namespace Engine
{
class GestureRecognizer;
}

namespace Varnel
{
class PlayerCombatController;
class ScenePieceSpawner;

class GameSettings;
namespace ObjectiveSystem
{
class IObjective;
class ObjectiveManager;
} // namespace ObjectiveSystem

// The run controller of a mission: counts what the score is made of, decides the win at
// the finish gate, records the result, and handles pause, death, revive and loss.
class GameplayManager : public Engine::Component, public IPlayerTriggerEnterListener
{
public:
    static GameplayManager* Instance() { return m_Instance; }

    GameplayManager();
    GameplayManager(const GameplayManager& other);

    // Authored; the defaults of GameSettings apply without one.
    GameSettings* settings = nullptr;
    // Authored: the title of the ship flown, for the level-start report.
    std::string shipTitle;

    Engine::Event<> OnUpdateCalled;
    Engine::Event<bool> OnGamePause;
    Engine::Event<> OnGameRevive;
    Engine::Event<> OnLevelCompleted;
    Engine::Event<> OnLoseGame;

    std::string startStopTag = "Start Stop";
    std::string obstacleTag = "Obstacle";
    std::string poleTag = "Pole";
    std::string projectileTag = "Enemy projectile";
    std::string midpointTag = "Scene Piece Midpoint";

    // The mission's one objective manager: added to this object on the first request,
    // whether that comes before Start or from it.
    ObjectiveSystem::ObjectiveManager* ObjectiveManagerInstance();
    void SetObjectiveManagerInstance(ObjectiveSystem::ObjectiveManager* manager)
    {
        m_ObjectiveManagerInstance = manager;
    }
    // May be null.
    ObjectiveSystem::IObjective* MainObjective();
    const std::vector<ObjectiveSystem::IObjective*>& SideObjectives();

    int GetScore();
    int GetPenalties();
    int GetStars();
    float MissileAccuracy() const;
    // A player-side missile left (the jet's, a friendly's, the airstrike's).
    void MissileShot() { ++m_MissileShots; }
    // A player-side missile struck a target.
    void MissileHit() { ++m_MissileHits; }

    int KilledEnemies() const { return m_KilledEnemies; }
    int MissileHits() const { return m_MissileHits; }
    int MissileShots() const { return m_MissileShots; }
    int TravelledDistance() const { return m_TravelledDistance; }
    bool GameRunning() const { return m_GameRunning; }
    bool FreeReviveBooster() const { return m_FreeReviveBooster; }
    void SetFreeReviveBooster(bool value) { m_FreeReviveBooster = value; }
    // Flying score and penalty points so far, before rounding.
    float FlyingScore() const { return m_Score; }
    float PenaltyPoints() const { return m_Penalties; }

    // The root's pause flag; writing it stops or restarts the game clock, then announces.
    bool GamePaused() const;
    void SetGamePaused(bool paused);
    void PauseGame() { SetGamePaused(true); }
    void ResumeGame() { SetGamePaused(false); }
    void Revive();
    void Lose();

    void HandleOnPlayerTriggerEnter(const std::string& otherTag) override;
    void HandleOnPanScreen(const Engine::GestureRecognizer& gesture);
    // The jet launched a missile; a tap that launches nothing is not a shot.
    void HandleOnPlayerMissileFired();
    void HandleOnEnemyAIKilled() { ++m_KilledEnemies; }
    void HandleOnPlayerDeath();
    void HandleOnMainObjectiveMet();

    // Awake: becomes Instance; the revive is announced to the parts below the run.
    void Awake() override;
    // Start: every object of the mission scene has awoken; listeners, objectives, unpause,
    // kills, shots and hits.
    void Start() override;
    // Update: OnUpdateCalled first, then the flying score with a target in sight.
    void Update() override;
    // OnDestroy: Instance cleared, every handler list emptied, subscriptions ended.
    void OnDestroy() override;

private:
    float ScoreUnit() const;
    void WinGame();
    void ClearEvents();

    std::vector<ScenePieceSpawner*> m_Spawners; // the course, found at start
    Engine::Handle<PlayerCombatController> m_CombatController;
    ObjectiveSystem::ObjectiveManager* m_ObjectiveManagerInstance = nullptr;
    float m_Penalties = 0.0f;
    float m_Score = 0.0f;
    int m_KilledEnemies = 0;
    int m_MissileHits = 0;
    int m_MissileShots = 0;
    int m_TravelledDistance = 0;
    bool m_FreeReviveBooster = false;
    bool m_GameRunning = false;
    Engine::EventToken m_DeathToken = 0;
    inline static GameplayManager* m_Instance = nullptr;
};

} // namespace Varnel
