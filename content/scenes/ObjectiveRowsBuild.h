#pragma once

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Varnel::ObjectiveSystem
{
class ObjectiveCompleteDisplay;
class ObjectiveProgressMeter;
class ObjectiveTargetDisplay;
} // namespace Varnel::ObjectiveSystem

// The side objectives on the mission's screens: one row per objective, each hidden while
// the level has no objective for it, so a player can always tell what a star asks for.
namespace Varnel::Content::ObjectiveRows
{

// As many rows as a level may have side objectives.
constexpr int SideRowCount = 3;

// Compact lines under the HUD's main meter, the first `top` reference pixels below the
// top edge: the target sentence and the progress, over a dark strip that keeps them
// readable over a bright sky.
std::vector<ObjectiveSystem::ObjectiveProgressMeter*> BuildHudMeters(Engine::GameObject& hud, float top);

// The briefing's list, the first row `y` reference pixels above the centre.
std::vector<ObjectiveSystem::ObjectiveTargetDisplay*> BuildBriefingTargets(Engine::GameObject& briefing,
                                                                           float y);

// A result line of the completed panel, `y` reference pixels above the centre: a tick or
// a cross, the target sentence and what the run achieved.
ObjectiveSystem::ObjectiveCompleteDisplay* BuildResult(Engine::GameObject& panel, const char* name, float y);

} // namespace Varnel::Content::ObjectiveRows
