#pragma once

#include <string>
#include <vector>

#include "game/data/PlayerSaveDataSubcontrollerBase.h"

namespace Varnel::Data
{

// The profile's part of the record: the daily-play streak, collected achievements and
// the lifetime counters. Dates are compared on the local calendar of the wall clock.
class PlayerProfileDataController : public PlayerSaveDataSubcontrollerBase<PlayerProfileDataController>
{
public:
    int DaysOfConsecutivePlay() const { return SaveData().DaysOfConsecutivePlay; }
    void SetDaysOfConsecutivePlay(int days); // saves

    const std::vector<std::string>& CollectedAchievements() const { return SaveData().CollectedAchievements; }
    void SetCollectedAchievements(std::vector<std::string> ids)
    {
        SaveData().CollectedAchievements = std::move(ids);
    }

    DateTime LastPlayDate() const { return SaveData().LastPlayDate; }
    void SetLastPlayDate(DateTime date); // saves

    // The counters do not save: the profile manager saves once after updating them.
    int EnemiesDefeated() const { return SaveData().EnemiesDefeated; }
    int DistanceTravelled() const { return SaveData().DistanceTravelled; }
    int MarksmanHitMissions() const { return SaveData().MarksmanHitMissions; }
    int LevelsWellSurvived() const { return SaveData().LevelsWellSurvived; }
    void SetEnemiesDefeated(int value) { SaveData().EnemiesDefeated = value; }
    void SetDistanceTravelled(int value) { SaveData().DistanceTravelled = value; }
    void SetMarksmanHitMissions(int value) { SaveData().MarksmanHitMissions = value; }
    void SetLevelsWellSurvived(int value) { SaveData().LevelsWellSurvived = value; }

    // Appends even when the id is already there; saves.
    void CollectAchievement(const std::string& id);

    // The last play date falls on today's local date.
    bool HasPlayedToday() const;
    // The day after the last play date is today.
    bool LastPlayedYesterday() const;
    // More than 48 hours (strictly) of local clock time from the last play date to today's
    // midnight: a missed day or more.
    bool NeverPlayedYesterday() const;

    void Reset() override;

private:
    friend class PlayerSaveDataSubcontrollerBase<PlayerProfileDataController>;
    PlayerProfileDataController() = default;
};

} // namespace Varnel::Data
