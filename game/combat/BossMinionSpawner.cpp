/*
 * Fixes the number of minions for the mission, sends a first group and stops adding more once that
 * number is used up.
 */
#include "game/combat/BossMinionSpawner.h"

#include <cmath>

#include "game/combat/CombatDifficulty.h"
#include "game/core/LocalPlayer.h"

namespace Varnel::Combat
{

void BossMinionSpawner::OnStart()
{
    EnemyGroupSpawner::OnStart();
    if (const std::optional<float> difficulty = CombatDifficulty::Active())
    {
        // Rounded up to whole minions: d = 1 gives 10, d = 2 gives 14.14 and so 15.
        totalCount = static_cast<int>(std::ceil(std::sqrt(*difficulty * 6.25f) * 4.0f));
    }
    Spawn(groupSize);
    StartSequence(WarmUpPool());
}

void BossMinionSpawner::Spawn()
{
    ChooseSide();
    if (currentCount >= totalCount)
    {
        return;
    }
    Spawn(LocalPlayer::Position() + OffsetFromPlayer());
    ++currentCount;
}

} // namespace Varnel::Combat
