/*
 * Spawns one enemy relative to the player per call until the current main objective is met;
 * without an objective it goes on spawning.
 */
#include "game/combat/SurvivalEnemySpawner.h"

#include "game/combat/MainObjectiveSource.h"
#include "game/core/LocalPlayer.h"

namespace Varnel::Combat
{

void SurvivalEnemySpawner::Spawn()
{
    ChooseSide();
    if (IMainObjective* objective = MainObjectiveSource::Current(); objective && objective->Met())
    {
        return;
    }
    Spawn(LocalPlayer::Position() + OffsetFromPlayer());
}

} // namespace Varnel::Combat
