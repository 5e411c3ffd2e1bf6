/*
 * Spawns enemies around the player up to a mission total, with the opening group and later
 * replacements going through the same capped Spawn().
 */
#include "game/combat/EnemySpawner.h"

#include "engine/core/Random.h"
#include "game/combat/MainObjectiveSource.h"
#include "game/core/LocalPlayer.h"

namespace Varnel::Combat
{

void EnemySpawner::OnStart()
{
    EnemyGroupSpawner::OnStart();
    if (IMainObjective* objective = MainObjectiveSource::Current())
    {
        // Set before the group is spawned, because Spawn() tests it: a target of 3.7 becomes 3, so
        // a group of 4 brings only 3.
        totalCount = static_cast<int>(objective->Target());
    }
    Spawn(groupSize);
    StartSequence(WarmUpPool());
}

void EnemySpawner::Spawn()
{
    ChooseSide();
    if (currentCount >= totalCount)
    {
        return;
    }
    glm::vec3 position = LocalPlayer::Position() + OffsetFromPlayer();
    position.x = static_cast<float>(Engine::Random::Range(-SideSpread, SideSpread));
    Spawn(position);
    ++currentCount;
}

} // namespace Varnel::Combat
