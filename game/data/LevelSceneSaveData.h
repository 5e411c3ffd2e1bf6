#pragma once

#include <string>
#include <vector>

namespace Varnel::Data
{

// The best results of one mission scene, per level index.
struct LevelSceneSaveData
{
    std::string sceneId;
    int highestLevelIndex = 0;
    std::vector<int> m_stars;
    std::vector<int> m_score;

    LevelSceneSaveData() = default;
    explicit LevelSceneSaveData(std::string id) : sceneId(std::move(id)) {}

    // Derived, never saved: the sums over all levels.
    int stars() const;
    int score() const;

    // Keeps the better of stored and new per level (a tie keeps the stored value), at the
    // level's own index: levels before it that have no result yet get 0. A negative index
    // stores nothing.
    void AddData(int levelIndex, int levelStars, int levelScore);

    friend bool operator==(const LevelSceneSaveData&, const LevelSceneSaveData&) = default;
};

} // namespace Varnel::Data
