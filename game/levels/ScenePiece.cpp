/*
 * Restarts a piece's travelling obstacles whenever it is enabled, searching its children for them
 * only the first time.
 */
#include "game/levels/ScenePiece.h"

#include "engine/core/GameObject.h"
#include "game/levels/OneDirectionObstacle.h"

namespace Varnel
{

void ScenePiece::OnEnable()
{
    if (!m_MoversFound)
    {
        m_Movers = GetGameObject().GetComponentsInChildren<OneDirectionObstacle>(true);
        m_MoversFound = true;
    }
    for (OneDirectionObstacle* mover : m_Movers)
    {
        mover->ResetToStart();
    }
}

void ScenePiece::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(nextSpawnPoint);
    // A list found before the piece was copied would still point at the source's obstacles, so
    // each entry is redirected.
    for (OneDirectionObstacle*& mover : m_Movers)
    {
        map.Remap(mover);
    }
}

} // namespace Varnel
