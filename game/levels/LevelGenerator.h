#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace Varnel
{

class LevelLibrary;
class LevelScene;
class LevelSceneTitles;

// Authoring tool: grows the campaign catalogue from one template scene per world with
// fixed formulas for level counts, difficulty, unlock thresholds and tints. Seed the
// game's random source first for a reproducible catalogue.
class LevelGenerator : public Engine::DataAsset
{
public:
    std::vector<LevelScene*> templates;
    LevelLibrary* library = nullptr; // filled; scenes already in it count towards N
    std::string savePath = "Assets/Data/Scenes";
    LevelSceneTitles* aquaTitles = nullptr; // also the tutorial's
    LevelSceneTitles* hiveTitles = nullptr;
    LevelSceneTitles* lavaTitles = nullptr;
    LevelSceneTitles* skyTitles = nullptr;
    float levelCountMultiplier = 1.0f;
    std::vector<LevelScene*> tempList;

    // One new scene per template, in shuffled template order.
    void Populate();
    // Appends one new scene made from tempList[index].
    LevelScene* CreateLevelScene(int index);

    // The scenes this generator made (it owns them).
    const std::vector<std::unique_ptr<LevelScene>>& Created() const { return m_Created; }

    // The formulas, with N the number of scenes before the new one.
    static int LevelCount(int n, float levelCountMultiplier);
    static int StarsToUnlock(int n);
    static float HueOf(int worldValue, int n, int templateCount);
    // Version-4 GUID text from the game's random source.
    static std::string NewId();

private:
    std::string TitleFor(const LevelScene& scene, int n, int templateCount) const;

    std::vector<std::unique_ptr<LevelScene>> m_Created;
};

} // namespace Varnel
