/*
 * Steps every achievement of one family by the same whole amount and works out, from a position
 * alone, which reward an entry pays.
 */
#include "game/profile/AchievementList.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "platform/analytics/Analytics.h"

namespace Varnel::Profile
{

namespace
{
constexpr int CoinsPerStep = 500;
}

void AchievementList::UpdateProgress(float amount)
{
    const float steps = std::trunc(amount);
    if (GameManager* game = GameManager::Instance())
    {
        for (const std::string& id : achievementIds)
        {
            game->UpdateAchievement(id, steps, true);
        }
    }
    Platform::AnalyticsEvent event;
    event.kind = "achievement_step";
    event.name = achiementsTitle;
    event.parameters["step_index"] = static_cast<long long>(steps);
    Platform::Analytics::Instance().Report(std::move(event));
}

AchievementList::Reward AchievementList::RewardAt(int position) const
{
    // Positions 0 and 1 both give k = 1, so 500 coins and then 1 gem; positions 2 and 3 give k =
    // 2, so 1000 coins and then 2 gems.
    const int k = (position + 2) / 2; // ceil((position + 1) x 0.5) for position >= 0
    if (position % 2 == 0)
    {
        return {coinReward, k * CoinsPerStep};
    }
    return {gemReward, k};
}

} // namespace Varnel::Profile
