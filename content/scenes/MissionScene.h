#pragma once

#include "game/core/LevelType.h"
#include "game/levels/LevelSceneType.h"

namespace Varnel::Content
{

// A mission scene of a world: root, course and gate, the player's jet with the default
// ship, the chase camera, the cockpit, the briefing and the panels, and for every type
// but Exploration the fight: missiles, the AI registries and the spawners the type needs.
void BuildMissionScene(LevelSceneType world, LevelType type);

} // namespace Varnel::Content
