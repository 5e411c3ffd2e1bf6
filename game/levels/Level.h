#pragma once

#include <string>
#include <vector>

#include "game/core/LevelType.h"

namespace Varnel
{

class Rewardable;
namespace ObjectiveSystem
{
class Objective;
}

// One mission inside a level scene. The catalogue file names objectives and rewards by
// id; whoever owns those assets resolves the ids into the pointers when the catalogue is
// loaded (unresolved ones stay null and the ids stay readable).
class Level
{
public:
    LevelType type = LevelType::Exploration;
    ObjectiveSystem::Objective* mainObjective = nullptr; // may be none
    std::vector<ObjectiveSystem::Objective*> sideObjectives;
    std::vector<Rewardable*> completeRewards; // each received when the level is won

    std::string mainObjectiveId;
    std::vector<std::string> sideObjectiveIds;
    std::vector<std::string> completeRewardIds;
};

} // namespace Varnel
