#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/ScriptableManager.h"
#include "game/profile/PlayerProfileRank.h"
#include "platform/services/GamesServicesTypes.h"

namespace Varnel::Profile
{

class AchievementList;
class RateUsNotification;

// The player's rank, the six achievement families and the lifetime counters. At the end
// of every won mission it feeds the mission's numbers into the achievements and the save
// record, posts the leaderboard scores and notices a rank-up.
class PlayerProfileManager : public ScriptableManager
{
public:
    using Ranks = PlayerProfileRank::Ranks;

    PlayerProfileManager();
    ~PlayerProfileManager() override;

    // Authored.
    RateUsNotification* rateUsNotification = nullptr;
    AchievementList* aviatorAchievements = nullptr;
    AchievementList* expeditionistAchievements = nullptr;
    AchievementList* explorerAchievements = nullptr;
    AchievementList* marksmanAchievements = nullptr;
    AchievementList* mercenaryAchievements = nullptr;
    AchievementList* survivorAchievements = nullptr;

    // Last sets loaded from the games services.
    std::vector<Platform::AchievementDescription> AchievementDescriptions;
    std::vector<Platform::AchievementProgress> AchievementProgresses;

    // The rank held when the mission scene started.
    int playerRank = static_cast<int>(Ranks::Ensign);

    // A won mission raised the rank: (rank before, rank now). The rank-up reward listens.
    Engine::Event<Ranks, Ranks> OnRankUp;
    // A family was stepped by a won mission: (family, steps added to each of its tiers).
    Engine::Event<const AchievementList&, int> OnAchievementStep;
    // A tier became complete, seen when the progress was read back after a won mission:
    // (family, achievement id).
    Engine::Event<const AchievementList&, const std::string&> OnAchievementUnlocked;
    // Each completed load of descriptions or progress records (screens redraw).
    Engine::Event<> OnAchievementsLoaded;

    // Every authored family, in the order aviator, expeditionist, explorer, marksman,
    // mercenary, survivor (none skipped: entries may be null).
    std::array<AchievementList*, 6> Families() const;

    // The local user's display name while signed in, else "Guest".
    std::string UserName() const;
    void ShowLeaderBoards();
    void GetAchievementDescriptions();
    void GetAchievements();
    // The first loaded record with that id; none when none has been loaded.
    const Platform::AchievementDescription* GetAchievementDescription(const std::string& id) const;
    const Platform::AchievementProgress* GetAchievementProgress(const std::string& id) const;
    int GetCompleteAchievementCount(const AchievementList& list) const;
    void HandleOnPlayerSignIn(bool state);

    // The mission's numbers into the families and counters, in the order the leaderboards
    // and the rank-up expect; called by the mission's win announcement.
    void HandleOnLevelCompletedFirstTime();
    void HandleOnLevelCompleted();

    // Nothing: the root object has just been created.
    void SceneAwake() override;
    // Sign-in relay, the mission scene's rank and its mission-end handlers.
    void SceneStart() override;
    // The mission-end handlers leave the outgoing scene.
    void SceneStop() override;

private:
    void AnnounceUnlocks(const std::vector<Platform::AchievementProgress>& before);
    const AchievementList* FamilyOf(const std::string& id) const;

    Engine::Event<>* m_LevelCompleted = nullptr;
    // Client completions check it first: the manager may go before they arrive.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Varnel::Profile
