#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

namespace Varnel
{
class PurchaseUnit;
}

namespace Varnel::Profile
{

// One family of games-services achievements (aviator, explorer, ...): tiers that all grow
// by the same amount and unlock one after another at their own thresholds.
class AchievementList : public Engine::DataAsset
{
public:
    // What the entry at a position pays when its reward is collected.
    struct Reward
    {
        const PurchaseUnit* unit = nullptr;
        int amount = 0;
    };

    // Authored.
    std::string achiementsTitle; // also the analytics label
    Engine::Color achievmentShade = Engine::Color::White();
    std::vector<std::string> achievementIds;  // games-services ids, in display order
    const PurchaseUnit* gemReward = nullptr;  // paid at odd positions
    const PurchaseUnit* coinReward = nullptr; // paid at even positions
    std::string achievementIcon;

    // Increments every achievement of the family by amount (toward zero) and reports the
    // analytics achievement step; nothing reaches the services without a root object.
    void UpdateProgress(float amount);

    // Position i (from 0): k = ceil((i + 1) / 2); even i pays k x 500 coins, odd i k gems.
    Reward RewardAt(int position) const;
};

} // namespace Varnel::Profile
