#pragma once

#include "game/core/LevelType.h"

namespace Engine
{
class GameObject;
}

namespace Varnel::Content
{

struct Course;
struct MissionContent;

// The fight of a mission scene: the layer matrix, the AI registries, the missile pool,
// the enemy spawner the mission type needs (none for Exploration), the player's
// targeting with its sight on the HUD, and the friendlies and bosses the objectives call
// in. `jet` is the player's jet, `hud` the cockpit layer of the mission canvas.
void BuildCombat(LevelType type, const Course& course, Engine::GameObject& jet, Engine::GameObject& hud,
                 const MissionContent& content);

} // namespace Varnel::Content
