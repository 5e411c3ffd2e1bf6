#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "game/levels/Level.h"

namespace Varnel
{

// One themed world entry of the campaign with its ordered levels.
class LevelScene : public Engine::DataAsset
{
public:
    std::string m_Id;
    std::string m_Title = "Tutorial";
    Engine::Color levelShade = Engine::Color::White();
    float m_difficulty = 1.0f;
    float difficultyDistribution = 0.2f;
    std::vector<Level> levels;

    // The title in upper case.
    std::string Name() const
    {
        std::string upper = m_Title;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return upper;
    }
    float difficulty() const { return m_difficulty + difficultyDistribution * static_cast<float>(m_CurrentLevelIndex); }
    int CurrentLevelIndex() const { return m_CurrentLevelIndex; }
    void SetCurrentLevelIndex(int index)
    {
        const int last = std::max(0, static_cast<int>(levels.size()) - 1);
        m_CurrentLevelIndex = std::clamp(index, 0, last);
    }
    Level* CurrentLevel()
    {
        return levels.empty() ? nullptr : &levels[static_cast<std::size_t>(m_CurrentLevelIndex)];
    }

private:
    int m_CurrentLevelIndex = 0;
};

} // namespace Varnel
