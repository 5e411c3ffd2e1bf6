#include "game/data/LevelSceneSaveData.h"

#include <algorithm>
#include <numeric>

namespace Varnel::Data
{

namespace
{

// A level whose result was never stored (an older save, a lost commit) leaves its slot at 0
// (no stars, no score) rather than letting the next level's result slide into it.
void KeepBest(std::vector<int>& values, int index, int value)
{
    if (index < 0)
    {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= values.size())
    {
        values.resize(slot + 1, 0);
        values[slot] = value;
        return;
    }
    values[slot] = std::max(values[slot], value);
}

int Sum(const std::vector<int>& values)
{
    // Summed wide so a tampered record cannot overflow; the total is held in range.
    const long long total = std::accumulate(values.begin(), values.end(), 0LL);
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

} // namespace

int LevelSceneSaveData::stars() const
{
    return Sum(m_stars);
}
int LevelSceneSaveData::score() const
{
    return Sum(m_score);
}

void LevelSceneSaveData::AddData(int levelIndex, int levelStars, int levelScore)
{
    if (levelIndex > highestLevelIndex)
    {
        highestLevelIndex = levelIndex;
    }
    KeepBest(m_score, levelIndex, levelScore);
    KeepBest(m_stars, levelIndex, levelStars);
}

} // namespace Varnel::Data
