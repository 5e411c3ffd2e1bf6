/*
 * Collects flying points, penalties, kills and missile counts from events during the flight, and
 * works out score, penalties and stars from them on request. Start subscribes to the player, the
 * AI manager, the input and the main objective; meeting that objective ends the course, and a
 * later start/stop trigger with it still met leads to WinGame. Pausing goes through GameManager's
 * flag, and OnDestroy detaches the event handlers before it empties the manager's own events.
 */
#include "game/mission/GameplayManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/GestureRecognizer.h"
#include "game/ads/MissionRevive.h"
#include "game/combat/AIManager.h"
#include "game/core/GameManager.h"
#include "game/core/MissionEvents.h"
#include "game/levels/ScenePieceSpawner.h"
#include "game/mission/GameSettings.h"
#include "game/mission/IObjective.h"
#include "game/mission/LevelObjectives.h"
#include "game/mission/MissionAnalytics.h"
#include "game/mission/ObjectiveManager.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombatController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"

namespace Varnel
{

namespace
{
// The penalties and bonuses here are multiples of the score unit: with the default unit of 500 an
// obstacle costs 1815.9 points. MinimumScore, PanScoreShare and TargetScorePerSecond work in plain
// points instead.
constexpr float ObstaclePenalty = 3.6318f;
constexpr float ProjectilePenalty = 4.8318f;
constexpr float RevivePenalty = 2.0f;
constexpr float PoolPenalty = 30.0f;
constexpr float AccuracyPenalty = 20.0f;
constexpr float MainObjectiveBonus = 100.0f;
constexpr float SideObjectiveBonus = 25.0f;
constexpr float KillBonus = 1.5f;
constexpr float MinimumScore = 1000.0f;
constexpr float PanScoreShare = 0.01f;
constexpr float TargetScorePerSecond = 10.0f;

// Nearest integer, exact halves to the even neighbour (the default rounding mode). A value
// past an int's range is taken at its end: the cast alone would be undefined.
int RoundHalfEven(double value)
{
    // NaN compares false with both limits below and would otherwise reach the cast.
    if (std::isnan(value))
    {
        return 0;
    }
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}
} // namespace

GameplayManager::GameplayManager() = default;

// Copies just the authored settings and ship title. Counters, events, tags and the cached
// objective manager start at their defaults, so a copy neither carries over a score nor shares the
// source's objective manager.
GameplayManager::GameplayManager(const GameplayManager& other)
    : Engine::Component(other), settings(other.settings), shipTitle(other.shipTitle)
{
}

float GameplayManager::ScoreUnit() const
{
    return settings ? settings->scoreUnit : GameSettings{}.scoreUnit;
}

ObjectiveSystem::ObjectiveManager* GameplayManager::ObjectiveManagerInstance()
{
    // A manager given through SetObjectiveManagerInstance is used as it is; one is added only
    // while the pointer is null.
    if (!m_ObjectiveManagerInstance)
    {
        m_ObjectiveManagerInstance = &GetGameObject().AddComponent<ObjectiveSystem::ObjectiveManager>();
    }
    return m_ObjectiveManagerInstance;
}

ObjectiveSystem::IObjective* GameplayManager::MainObjective()
{
    return ObjectiveManagerInstance()->MainObjective();
}

const std::vector<ObjectiveSystem::IObjective*>& GameplayManager::SideObjectives()
{
    return ObjectiveManagerInstance()->SideObjectives();
}

bool GameplayManager::GamePaused() const
{
    return GameManager::GamePaused();
}

void GameplayManager::SetGamePaused(bool paused)
{
    // The flag changes before the announcement, so a handler that reads GamePaused sees the new
    // state.
    GameManager::SetGamePaused(paused);
    OnGamePause.Raise(paused);
}

void GameplayManager::Awake()
{
    m_Instance = this;
    MissionEvents::RegisterGameRevive(&OnGameRevive);
    Ads::MissionRevive::Register(this, [this] { Revive(); });
}

void GameplayManager::Start()
{
    m_FreeReviveBooster = false;
    Player* player = Player::Instance();
    if (player && player->Controller())
    {
        player->Controller()->PlayerTriggerEnterListeners.push_back(this);
    }
    if (player && player->Health())
    {
        m_DeathToken = player->Health()->OnPlayerDeath.Add([this] { HandleOnPlayerDeath(); }, this);
    }
    // Found once here: the objective can be met from inside a trigger callback.
    m_Spawners = Engine::GameObject::FindObjectsOfType<ScenePieceSpawner>();
    // A reader may already have asked for the objectives; the same manager serves both.
    ObjectiveManagerInstance();
    if (ObjectiveSystem::IObjective* main = MainObjective())
    {
        main->OnObjectiveMet().Add([this] { HandleOnMainObjectiveMet(); }, this);
    }
    // The flag lives in GameManager, outside this object, and WinGame and Lose leave it set;
    // without this a following mission could begin paused.
    SetGamePaused(false);
    if (Combat::AIManager* ai = Combat::AIManager::Instance())
    {
        ai->OnEnemyAIKilled.Add([this] { HandleOnEnemyAIKilled(); }, this);
        ai->OnMissileShot.Add([this] { MissileShot(); }, this);
        ai->OnMissileHit.Add([this] { MissileHit(); }, this);
    }
    if (InputController* input = InputController::Instance())
    {
        input->OnPanScreen.Add([this](const Engine::GestureRecognizer& g) { HandleOnPanScreen(g); }, this);
    }
    if (PlayerCombatController* combat = player ? player->CombatController() : nullptr)
    {
        // Held as a handle, which Update and OnDestroy check before use, since the controller may
        // be gone by then.
        m_CombatController = combat;
        combat->OnPlayerMissileFired.Add([this] { HandleOnPlayerMissileFired(); }, this);
    }
    MissionAnalytics::ReportStart(shipTitle);
}

void GameplayManager::Update()
{
    OnUpdateCalled.Raise();
    const PlayerCombatController* combat = m_CombatController.Get();
    if (combat && combat->HasValidTarget())
    {
        // Scaled by frame time, so the rate does not depend on the frame rate: three seconds with
        // a valid target add 30 points.
        m_Score += Engine::Time::DeltaTime() * TargetScorePerSecond;
    }
}

void GameplayManager::OnDestroy()
{
    // Another manager may have become the instance in its own Awake; its pointer must not be
    // cleared here.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
    MissionEvents::UnregisterGameRevive(&OnGameRevive);
    Ads::MissionRevive::Unregister(this);
    if (InputController* input = InputController::Instance())
    {
        input->OnPanScreen.RemoveOwner(this);
    }
    if (Combat::AIManager* ai = Combat::AIManager::Instance())
    {
        ai->OnEnemyAIKilled.RemoveOwner(this);
        ai->OnMissileShot.RemoveOwner(this);
        ai->OnMissileHit.RemoveOwner(this);
    }
    if (PlayerCombatController* combat = m_CombatController.Get())
    {
        combat->OnPlayerMissileFired.RemoveOwner(this);
    }
    Player* player = Player::Instance();
    if (player && player->Health())
    {
        player->Health()->OnPlayerDeath.Remove(m_DeathToken);
    }
    ClearEvents();
}

void GameplayManager::ClearEvents()
{
    OnGamePause.Clear();
    OnGameRevive.Clear();
    OnLevelCompleted.Clear();
    OnLoseGame.Clear();
    OnUpdateCalled.Clear();
}

void GameplayManager::HandleOnPanScreen(const Engine::GestureRecognizer& gesture)
{
    // The velocities are added with their signs before the absolute value, so opposite directions
    // cancel: 300 and -100 give 2 points, 300 and 100 give 4.
    const float share = std::fabs((gesture.VelocityX() + gesture.VelocityY()) * PanScoreShare);
    // A broken gesture must not turn the whole run's score into infinity or NaN.
    if (std::isfinite(share))
    {
        m_Score += share;
    }
}

void GameplayManager::HandleOnMainObjectiveMet()
{
    // The course ends in the finish gate once the main objective is met.
    for (ScenePieceSpawner* spawner : m_Spawners)
    {
        spawner->EndCourse();
    }
}

void GameplayManager::HandleOnPlayerMissileFired()
{
    MissileShot();
}

void GameplayManager::HandleOnPlayerDeath()
{
    // Death only pauses the run. The loss is not reported here; that happens in Lose.
    SetGamePaused(true);
}

void GameplayManager::HandleOnPlayerTriggerEnter(const std::string& otherTag)
{
    if (otherTag == startStopTag)
    {
        // Each start/stop trigger flips the running state, and the win is tested on each one as
        // well. Only the main objective decides it; side objectives affect score and stars.
        m_GameRunning = !m_GameRunning;
        ObjectiveSystem::IObjective* main = MainObjective();
        if (main && main->Met())
        {
            WinGame();
        }
    }
    else if (otherTag == obstacleTag || otherTag == poleTag)
    {
        m_Penalties += ObstaclePenalty * ScoreUnit();
    }
    else if (otherTag == projectileTag)
    {
        m_Penalties += ProjectilePenalty * ScoreUnit();
    }
    else if (otherTag == midpointTag)
    {
        ++m_TravelledDistance;
    }
}

float GameplayManager::MissileAccuracy() const
{
    if (m_MissileShots <= 0)
    {
        return 0.0f;
    }
    // Hits and shots are counted by separate events, so the ratio is capped: 5 hits from 4 shots
    // read as 1.
    return std::clamp(static_cast<float>(m_MissileHits) / static_cast<float>(m_MissileShots), 0.0f, 1.0f);
}

// Adds the current health, shield and accuracy losses to the stored penalty points without storing
// them, so repeated calls do not pile up and restored health lowers the result. With a unit of
// 500, half the health lost costs 7500 and an accuracy of 0.75 costs 2500.
int GameplayManager::GetPenalties()
{
    const double unit = ScoreUnit();
    double total = m_Penalties;
    Player* player = Player::Instance();
    if (PlayerHealth* health = player ? player->Health() : nullptr)
    {
        // A pool with no base value is skipped, which also avoids dividing by zero.
        if (health->BaseHealth() > 0.0f)
        {
            total += PoolPenalty * unit * (1.0 - health->Health() / health->BaseHealth());
        }
        if (health->BaseShield() > 0.0f)
        {
            total += PoolPenalty * unit * (1.0 - health->Shield() / health->BaseShield());
        }
    }
    // MissileAccuracy returns 0 without shots, which would charge the full accuracy penalty to a
    // player who never fired.
    if (m_MissileShots > 0)
    {
        total += AccuracyPenalty * unit * (1.0 - MissileAccuracy());
    }
    return RoundHalfEven(total);
}

// Recomputed from the counters on each call. With a unit of 500, a met main objective gives 50000,
// a met side objective 12500 and a kill 750; so the main objective, 4 kills, 200 flying points and
// 10000 penalties make 43200.
int GameplayManager::GetScore()
{
    const double unit = ScoreUnit();
    double bonus = 0.0;
    ObjectiveSystem::IObjective* main = MainObjective();
    if (main && main->Met())
    {
        bonus = MainObjectiveBonus * unit;
    }
    for (ObjectiveSystem::IObjective* side : SideObjectives())
    {
        if (side && side->Met())
        {
            bonus += SideObjectiveBonus * unit;
        }
    }
    bonus += KillBonus * unit * m_KilledEnemies;
    const double score = m_Score + bonus - GetPenalties();
    // Written so that a NaN score, which compares false, reads as the minimum too.
    return RoundHalfEven(score > MinimumScore ? score : MinimumScore);
}

int GameplayManager::GetStars()
{
    const std::vector<ObjectiveSystem::IObjective*>& sides = SideObjectives();
    // The main objective counts even when it is null, so the divisor is at least 1.
    const int total = 1 + static_cast<int>(sides.size());
    ObjectiveSystem::IObjective* main = MainObjective();
    int met = main && main->Met() ? 1 : 0;
    for (ObjectiveSystem::IObjective* side : sides)
    {
        met += side && side->Met() ? 1 : 0;
    }
    // Scales the met share to three stars: 2 of 3 objectives give 2. Halves go to the even number,
    // so 1 of 2 gives 1.5 and rounds to 2, while 5 of 6 gives 2.5 and also rounds to 2.
    return std::clamp(RoundHalfEven(3.0 * met / total), 0, 3);
}

void GameplayManager::WinGame()
{
    SetGamePaused(true);
    if (ObjectiveSystem::LevelObjectives::HasLevelManager())
    {
        const int stars = GetStars();
        const int score = GetScore();
        ObjectiveSystem::LevelObjectives::RecordResult(stars, score);
        MissionAnalytics::ReportComplete(score, stars);
    }
    // Raised last, so handlers find the game paused and, with a level manager, the result already
    // recorded.
    OnLevelCompleted.Raise();
}

void GameplayManager::Lose()
{
    SetGamePaused(true);
    m_GameRunning = false;
    MissionAnalytics::ReportFail();
    OnLoseGame.Raise();
}

void GameplayManager::Revive()
{
    // Handlers restore their state while the pause flag still stands, before the clock runs again;
    // the co-op objective, for one, clears friendlyDied here.
    OnGameRevive.Raise();
    if (GamePaused())
    {
        SetGamePaused(false);
    }
    // Added after the handlers have run; with a unit of 500 each revive costs 1000 points.
    m_Penalties += RevivePenalty * ScoreUnit();
}

} // namespace Varnel
