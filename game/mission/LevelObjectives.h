#pragma once

#include <vector>

namespace Varnel::ObjectiveSystem
{

class IObjective;

// What the run needs of the level catalogue, in one place: the objectives of the active
// level, recording its result and granting its rewards. Without a level manager there
// are no objectives and nothing is recorded.
class LevelObjectives
{
public:
    static bool HasLevelManager();
    // The active scene's boss objective on a boss level, else the level's main objective.
    static IObjective* Main();
    static std::vector<IObjective*> Side();
    // Difficulty of the active scene; 1 without one.
    static float Difficulty();
    // Difficulty of the catalogue's first scene; 1 without a level manager.
    static float LowestDifficulty();
    // Best stars and score of the active level, saved; then the level's completion rewards.
    static void RecordResult(int stars, int score);
};

} // namespace Varnel::ObjectiveSystem
