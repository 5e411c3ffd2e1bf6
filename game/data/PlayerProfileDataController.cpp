/*
 * Updates the streak and the achievements in the live record, and compares the last play date with
 * the clock's present local day.
 */
#include "game/data/PlayerProfileDataController.h"

#include "game/data/LocalTime.h"

namespace Varnel::Data
{

namespace
{

// The instant as its local clock reading, so that differences ignore summer-time shifts.
DateTime WallReading(DateTime time)
{
    // The result is no true instant and is fit only for subtracting from another such reading.
    return time + LocalTime::OffsetAt(time);
}

} // namespace

void PlayerProfileDataController::SetDaysOfConsecutivePlay(int days)
{
    SaveData().DaysOfConsecutivePlay = days;
    Save();
}

void PlayerProfileDataController::SetLastPlayDate(DateTime date)
{
    SaveData().LastPlayDate = date;
    Save();
}

void PlayerProfileDataController::CollectAchievement(const std::string& id)
{
    SaveData().CollectedAchievements.push_back(id);
    Save();
}

bool PlayerProfileDataController::HasPlayedToday() const
{
    // Calendar days count, not elapsed time: 23:59 and 00:01 fall on different days.
    return LocalTime::LocalDate(SaveData().LastPlayDate) == LocalTime::LocalDate(LocalTime::Now());
}

bool PlayerProfileDataController::LastPlayedYesterday() const
{
    return LocalTime::LocalDate(SaveData().LastPlayDate) + std::chrono::days(1) ==
           LocalTime::LocalDate(LocalTime::Now());
}

bool PlayerProfileDataController::NeverPlayedYesterday() const
{
    const DateTime midnight = LocalTime::Midnight(LocalTime::Now());
    // If today is the 10th, the border is 00:00 on the 8th: a last play on the 7th gives true, one
    // at the border or later gives false.
    return WallReading(midnight) - WallReading(SaveData().LastPlayDate) > std::chrono::hours(48);
}

void PlayerProfileDataController::Reset()
{
    // The setter below saves this change too.
    SaveData().CollectedAchievements.clear();
    SetDaysOfConsecutivePlay(1);
}

} // namespace Varnel::Data
