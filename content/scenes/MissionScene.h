#pragma once

#include "game/levels/LevelSceneType.h"

namespace Varnel::Content
{

// The exploration mission scene of a world: root, course and gate, the player's jet
// with the default ship, the chase camera, the cockpit, the briefing and the panels.
void BuildMissionScene(LevelSceneType world);

} // namespace Varnel::Content
