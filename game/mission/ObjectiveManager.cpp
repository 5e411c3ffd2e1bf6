/*
 * Starts and resets the current level's objectives with the mission. Awake stores the side list
 * once and OnDestroy walks that same list, while the main objective is asked for again on each
 * call. Update only raises OnUpdateCalled, so listeners provide the per-frame work.
 */
#include "game/mission/ObjectiveManager.h"

#include "game/mission/IObjective.h"
#include "game/mission/LevelObjectives.h"

namespace Varnel::ObjectiveSystem
{

IObjective* ObjectiveManager::MainObjective() const
{
    return LevelObjectives::Main();
}

void ObjectiveManager::Awake()
{
    if (!LevelObjectives::HasLevelManager())
    {
        return;
    }
    // Filled before the loop below, which reads it through SideObjectives.
    m_SideObjectives = LevelObjectives::Side();
    if (IObjective* main = MainObjective())
    {
        main->Initialize();
    }
    for (IObjective* side : SideObjectives())
    {
        if (side)
        {
            side->Initialize();
        }
    }
}

void ObjectiveManager::Update()
{
    OnUpdateCalled.Raise();
}

void ObjectiveManager::OnDestroy()
{
    if (!LevelObjectives::HasLevelManager())
    {
        return;
    }
    if (IObjective* main = MainObjective())
    {
        main->Reset();
    }
    for (IObjective* side : SideObjectives())
    {
        if (side)
        {
            side->Reset();
        }
    }
}

} // namespace Varnel::ObjectiveSystem
