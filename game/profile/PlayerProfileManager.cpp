/*
 * Connects the missions to the player's lasting record. SceneStart hooks sign-in, gives the
 * services a way to gather leaderboard scores and, in a mission, remembers the rank and listens
 * for the win. A win steps the achievement families, raises the saved counters, reports scores,
 * compares ranks, then reads progress back and saves. Progress arrives later through a callback,
 * where the old and new sets are compared to announce unlocks. SceneStop must run before the next
 * SceneStart, since the win event belongs to the running mission.
 */
#include "game/profile/PlayerProfileManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerProfileDataController.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/levels/LevelManager.h"
#include "game/profile/AchievementList.h"
#include "game/profile/MissionResultSource.h"
#include "game/profile/RateUsNotification.h"
#include "game/services/GooglePlayGamesServicesManager.h"
#include "platform/analytics/Analytics.h"

namespace Varnel::Profile
{

namespace
{
// Strictly above these shares a mission counts for the marksman and survivor families.
constexpr float MarksmanAccuracy = 0.75f;
constexpr float WellSurvivedShare = 0.75f;
constexpr double SecondsPerMinute = 60.0;

// Looked up afresh for each use; the callers test for null and then skip their request.
GooglePlayGamesServices::GooglePlayGamesServicesManager* Services()
{
    return GooglePlayGamesServices::GooglePlayGamesServicesManager::OfRoot();
}

GooglePlayGamesServices::GooglePlayGamesServicesManager::LeaderboardScores LifetimeScores()
{
    GooglePlayGamesServices::GooglePlayGamesServicesManager::LeaderboardScores scores;
    // Outside a mission the mission score keeps its default, while the lifetime values are still
    // filled from the save.
    if (MissionResultSource::InMission())
    {
        scores.missionScore = MissionResultSource::Current().score;
    }
    const Data::PlayerProfileDataController& profile = Data::PlayerProfileDataController::Instance();
    scores.totalScore = Data::PlayerSceneStatDataController::Instance().TotalScore();
    scores.distanceTravelled = profile.DistanceTravelled();
    scores.enemiesDefeated = profile.EnemiesDefeated();
    scores.marksmanHitMissions = profile.MarksmanHitMissions();
    scores.levelsWellSurvived = profile.LevelsWellSurvived();
    return scores;
}

bool ActiveSceneCompleted()
{
    LevelManager* levels = LevelManager::Instance();
    const LevelScene* scene = levels ? levels->ActiveScene() : nullptr;
    // Without a level manager or an active scene this answers false, the same as for a scene not
    // yet completed.
    return scene && scene->Completed();
}
} // namespace

PlayerProfileManager::PlayerProfileManager()
{
    OnRankUp.Add([](Ranks, Ranks) {});
    OnAchievementStep.Add([](const AchievementList&, int) {});
    OnAchievementUnlocked.Add([](const AchievementList&, const std::string&) {});
    OnAchievementsLoaded.Add([] {});
}

PlayerProfileManager::~PlayerProfileManager() = default;

std::array<AchievementList*, 6> PlayerProfileManager::Families() const
{
    return {aviatorAchievements,  expeditionistAchievements, explorerAchievements,
            marksmanAchievements, mercenaryAchievements,     survivorAchievements};
}

std::string PlayerProfileManager::UserName() const
{
    const GameManager* game = GameManager::Instance();
    if (!game || !game->IsSignedIn())
    {
        return "Guest";
    }
    return game->LocalUser().userName;
}

void PlayerProfileManager::ShowLeaderBoards()
{
    if (auto* services = Services())
    {
        services->ShowLeaderboards();
    }
}

void PlayerProfileManager::GetAchievementDescriptions()
{
    auto* services = Services();
    if (!services)
    {
        return;
    }
    // The callback also captures a plain this, so it may touch members only after this weak
    // pointer shows that the manager still exists.
    std::weak_ptr<bool> alive = m_Alive;
    services->LoadAchievementDescriptions(
        [this, alive](bool ok, const std::vector<Platform::AchievementDescription>& descriptions)
        {
            if (alive.expired() || !ok)
            {
                return; // a failure keeps what was loaded before
            }
            AchievementDescriptions = descriptions;
            OnAchievementsLoaded.Raise();
        });
}

void PlayerProfileManager::GetAchievements()
{
    auto* services = Services();
    if (!services)
    {
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    services->LoadAchievements(
        [this, alive](bool ok, const std::vector<Platform::AchievementProgress>& progress)
        {
            if (alive.expired() || !ok)
            {
                return;
            }
            // The old set is moved aside before it is replaced, because AnnounceUnlocks needs
            // both. The loaded event comes last, so its listeners find the new records in place.
            const std::vector<Platform::AchievementProgress> before = std::move(AchievementProgresses);
            AchievementProgresses = progress;
            AnnounceUnlocks(before);
            OnAchievementsLoaded.Raise();
        });
}

void PlayerProfileManager::AnnounceUnlocks(const std::vector<Platform::AchievementProgress>& before)
{
    // The first load of a run has nothing to compare with: what is complete then was
    // complete already.
    if (before.empty())
    {
        return;
    }
    for (const Platform::AchievementProgress& now : AchievementProgresses)
    {
        const auto was = std::find_if(before.begin(), before.end(),
                                      [&](const Platform::AchievementProgress& p) { return p.id == now.id; });
        // A completed record absent from the earlier set counts as new too. One that was complete
        // in both sets is not announced again.
        const bool newlyDone = now.completed && (was == before.end() || !was->completed);
        // An id that no family lists gives null here, and its unlock passes without an event.
        const AchievementList* family = newlyDone ? FamilyOf(now.id) : nullptr;
        if (family)
        {
            OnAchievementUnlocked.Raise(*family, now.id);
        }
    }
}

const AchievementList* PlayerProfileManager::FamilyOf(const std::string& id) const
{
    // Families may hold null entries, hence the test. If two families list the same id, the
    // earlier one in that order is returned.
    for (const AchievementList* family : Families())
    {
        if (family && std::find(family->achievementIds.begin(), family->achievementIds.end(), id) !=
                          family->achievementIds.end())
        {
            return family;
        }
    }
    return nullptr;
}

const Platform::AchievementDescription*
PlayerProfileManager::GetAchievementDescription(const std::string& id) const
{
    const auto found = std::find_if(AchievementDescriptions.begin(), AchievementDescriptions.end(),
                                    [&](const Platform::AchievementDescription& d) { return d.id == id; });
    // The pointer leads into the loaded vector, so the next successful load of descriptions makes
    // it invalid; don't keep it.
    return found == AchievementDescriptions.end() ? nullptr : &*found;
}

const Platform::AchievementProgress* PlayerProfileManager::GetAchievementProgress(const std::string& id) const
{
    const auto found = std::find_if(AchievementProgresses.begin(), AchievementProgresses.end(),
                                    [&](const Platform::AchievementProgress& p) { return p.id == id; });
    // Valid only until the next successful progress load, which replaces the vector it points
    // into.
    return found == AchievementProgresses.end() ? nullptr : &*found;
}

int PlayerProfileManager::GetCompleteAchievementCount(const AchievementList& list) const
{
    int count = 0;
    // Counts from the loaded records, so an id without a record adds nothing and the result is 0
    // before the first load.
    for (const Platform::AchievementProgress& progress : AchievementProgresses)
    {
        const bool inList = std::find(list.achievementIds.begin(), list.achievementIds.end(), progress.id) !=
                            list.achievementIds.end();
        count += inList && progress.completed ? 1 : 0;
    }
    return count;
}

void PlayerProfileManager::HandleOnPlayerSignIn(bool state)
{
    if (!state)
    {
        return;
    }
    // Descriptions are asked for only while none are held, whereas progress is read again at each
    // sign-in because missions change it.
    if (AchievementDescriptions.empty())
    {
        GetAchievementDescriptions();
    }
    GetAchievements();
}

void PlayerProfileManager::SceneAwake()
{
}

void PlayerProfileManager::SceneStart()
{
    GameManager* game = GameManager::Instance();
    if (game)
    {
        game->OnSignIn.Add([this](bool state) { HandleOnPlayerSignIn(state); }, this);
        // The sign-in may already be over when this scene starts, and the handler just added would
        // not hear of it.
        if (game->IsSignedIn())
        {
            HandleOnPlayerSignIn(true);
        }
    }
    if (auto* services = Services())
    {
        // The function itself is handed over, not its result, so the scores can be gathered at the
        // time they are wanted.
        services->SetLeaderboardScoresSource(LifetimeScores);
    }
    m_LevelCompleted = MissionResultSource::LevelCompleted();
    // Outside a mission there is no win to wait for, and playerRank keeps its earlier value.
    if (!m_LevelCompleted)
    {
        return;
    }
    // Taken before the win so that HandleOnLevelCompleted has a rank to compare with.
    playerRank = static_cast<int>(PlayerProfileRank::GetCurrentRank());
    // Replaying a scene completed earlier must not step the expeditionist family again, so that
    // handler is left out then.
    if (!ActiveSceneCompleted())
    {
        m_LevelCompleted->Add([this] { HandleOnLevelCompletedFirstTime(); }, this);
    }
    m_LevelCompleted->Add([this] { HandleOnLevelCompleted(); }, this);
}

void PlayerProfileManager::SceneStop()
{
    // The mission run drops every handler when it goes first; otherwise ours leave here.
    if (m_LevelCompleted && m_LevelCompleted == MissionResultSource::LevelCompleted())
    {
        m_LevelCompleted->RemoveOwner(this);
    }
    m_LevelCompleted = nullptr;
}

void PlayerProfileManager::HandleOnLevelCompletedFirstTime()
{
    // The scene was incomplete when this handler was added, so being complete now means this win
    // did it; otherwise nothing is stepped.
    if (!ActiveSceneCompleted())
    {
        return;
    }
    if (expeditionistAchievements)
    {
        expeditionistAchievements->UpdateProgress(1.0f);
        OnAchievementStep.Raise(*expeditionistAchievements, 1);
    }
    if (rateUsNotification)
    {
        rateUsNotification->Show();
    }
}

void PlayerProfileManager::HandleOnLevelCompleted()
{
    const MissionResult result = MissionResultSource::Current();
    Data::PlayerProfileDataController& profile = Data::PlayerProfileDataController::Instance();
    // An unassigned family is skipped, event included, while the saved counters beside these calls
    // still change.
    const auto step = [this](AchievementList* family, int amount)
    {
        if (family)
        {
            family->UpdateProgress(static_cast<float>(amount));
            OnAchievementStep.Raise(*family, amount);
        }
    };

    step(mercenaryAchievements, result.destroyedEnemies);
    profile.SetEnemiesDefeated(profile.EnemiesDefeated() + result.destroyedEnemies);
    step(explorerAchievements, result.travelledDistance);
    profile.SetDistanceTravelled(profile.DistanceTravelled() + result.travelledDistance);
    // The comparison is strict: 3 hits from 4 shots give exactly 0.75 and do not count.
    if (result.missileAccuracy > MarksmanAccuracy)
    {
        profile.SetMarksmanHitMissions(profile.MarksmanHitMissions() + 1);
        step(marksmanAchievements, 1);
    }
    // Paused time does not count: the game clock stands still then.
    const int minutes =
        static_cast<int>(std::nearbyint(Engine::Time::TimeSinceLevelLoad() / SecondsPerMinute));
    if (minutes >= 1)
    {
        step(aviatorAchievements, minutes);
    }
    // Both shares must pass the mark; a jet at full health with its shield at half does not
    // qualify.
    if (result.healthFraction > WellSurvivedShare && result.shieldFraction > WellSurvivedShare)
    {
        step(survivorAchievements, 1);
        profile.SetLevelsWellSurvived(profile.LevelsWellSurvived() + 1);
    }
    // Comes after the counters have been raised, so scores gathered by LifetimeScores from here on
    // include this mission.
    if (GameManager* game = GameManager::Instance())
    {
        game->ReportLeaderboardScore();
    }
    const Ranks now = PlayerProfileRank::GetCurrentRank();
    if (static_cast<int>(now) > playerRank)
    {
        const auto before = static_cast<Ranks>(playerRank);
        // Updated before the event is raised, so listeners read the new rank and a further win at
        // that rank is not announced again. A jump over several ranks gives one event with the
        // first and last.
        playerRank = static_cast<int>(now);
        Platform::AnalyticsEvent event;
        event.kind = "level_up";
        event.name = PlayerProfileRank::Name(now);
        Platform::Analytics::Instance().Report(std::move(event));
        OnRankUp.Raise(before, now);
    }
    // Requested after the steps above, so that the answer can show tiers they completed;
    // AnnounceUnlocks then finds them.
    GetAchievements();
    // Saving last puts all the counters changed above into one write.
    profile.Save();
}

} // namespace Varnel::Profile
