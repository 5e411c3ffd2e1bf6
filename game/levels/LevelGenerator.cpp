/*
 * Builds level scenes from a shuffled copy of the templates and appends them to the library. The
 * number of scenes already there, n, sets a new scene's difficulty, level count, star price, hue
 * and title, so the order of creation matters. Each scene added raises n for the next. The
 * generator keeps ownership of what it makes, and the library holds plain pointers.
 */
#include "game/levels/LevelGenerator.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "engine/core/Random.h"
#include "game/core/IListExtensions.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/levels/LevelSceneTitles.h"

namespace Varnel
{

int LevelGenerator::LevelCount(int n, float levelCountMultiplier)
{
    // Grows with the square root, so slowly: with a multiplier of 1, n = 0 gives 4 levels and n =
    // 5 gives 7.
    return static_cast<int>(std::ceil((std::sqrt(static_cast<double>(n)) + 4.0) * levelCountMultiplier));
}

int LevelGenerator::StarsToUnlock(int n)
{
    int stars = 0;
    for (int i = 0; i < n; ++i)
    {
        // Sums LevelCount's formula over the earlier scenes without the multiplier: the first
        // scene costs 0 and n = 3 costs 4 + 5 + 6 = 15.
        stars += static_cast<int>(std::ceil(std::sqrt(static_cast<double>(i)) + 4.0));
    }
    return stars;
}

float LevelGenerator::HueOf(int worldValue, int n, int templateCount)
{
    const int k = 2 * templateCount;
    if (k <= 0)
    {
        return 0.0f;
    }
    // The hue moves on one step after every k scenes. Four templates give k = 8, so world 3 at n =
    // 16 lands on step 5, hue 0.625. Adding k before the second modulo keeps a negative sum in
    // range.
    const int step = ((worldValue + n / k) % k + k) % k;
    return static_cast<float>(step) / static_cast<float>(k);
}

std::string LevelGenerator::NewId()
{
    auto hex = [](int digits)
    {
        std::string text;
        for (int i = 0; i < digits; ++i)
        {
            text += "0123456789abcdef"[Engine::Random::Range(0, 16)];
        }
        return text;
    };
    const char variant = "89ab"[Engine::Random::Range(0, 4)];
    // Follows the version 4 UUID layout: the third group starts with 4 and the fourth with 8, 9, a
    // or b.
    return fmt::format("{}-{}-4{}-{}{}-{}", hex(8), hex(4), hex(3), variant, hex(3), hex(12));
}

void LevelGenerator::Populate()
{
    // Shuffling a copy keeps the authored order of templates; CreateLevelScene's index refers to
    // this copy.
    tempList = templates;
    Utility::IListExtensions::Shuffle(tempList);
    for (int i = 0; i < static_cast<int>(tempList.size()); ++i)
    {
        CreateLevelScene(i);
    }
}

LevelScene* LevelGenerator::CreateLevelScene(int index)
{
    if (!library || index < 0 || index >= static_cast<int>(tempList.size()) || !tempList[index])
    {
        return nullptr;
    }
    const LevelScene& source = *tempList[static_cast<std::size_t>(index)];
    // Must be read before the new scene is added below, or every derived value would be one scene
    // ahead.
    const int n = library->Count();
    const int templateCount = static_cast<int>(tempList.size());
    auto scene = std::make_unique<LevelScene>();
    scene->m_Id = NewId();
    scene->levelSceneImage = source.levelSceneImage;
    scene->levelSceneWallpaper = source.levelSceneWallpaper;
    scene->scenePieceLibrary = source.scenePieceLibrary;
    scene->bossObjective = source.bossObjective;
    scene->type = source.type;
    scene->flavorText = source.flavorText;

    const int levelCount = LevelCount(n, levelCountMultiplier);
    scene->SetDifficulty(static_cast<float>(n) * 0.5f + 1.0f);
    // Splits 0.5, the difficulty step between consecutive scenes, over the levels: 5 levels give
    // 0.1 each. The max prevents a division by zero.
    scene->difficultyDistribution = 0.5f / static_cast<float>(std::max(1, levelCount));
    scene->starsToUnlock = StarsToUnlock(n);

    scene->levels.clear();
    if (!source.levels.empty() && levelCount > 0)
    {
        scene->levels.push_back(source.levels.front());
        // The middle draws skip the template's first and last level when it has others.
        const int count = static_cast<int>(source.levels.size());
        const int low = count > 2 ? 1 : 0;
        const int high = count > 2 ? count - 1 : count;
        // Six levels are the first, four draws and the last; draws may repeat. A count of 1 keeps
        // just the first.
        for (int i = 0; i < levelCount - 2; ++i)
        {
            scene->levels.push_back(
                source.levels[static_cast<std::size_t>(Engine::Random::Range(low, high))]);
        }
        if (levelCount > 1)
        {
            scene->levels.push_back(source.levels.back());
        }
    }

    const int world = static_cast<int>(source.type);
    scene->levelShade = Engine::Color::HSVToRGB(HueOf(world, n, templateCount), 0.5f, 1.0f);
    const std::string title = TitleFor(source, n, templateCount);
    // The tutorial world shares the aqua title list for its object name only; its shown
    // title stays "Tutorial", so the catalogue never lists two worlds by one name.
    if (source.type != LevelSceneType::Tutorial)
    {
        scene->SetName(title);
    }
    // The qualified call sets the base asset's name directly, for the tutorial too.
    scene->Engine::DataAsset::SetName(title);

    // The pointer is taken before the move, which leaves scene empty.
    LevelScene* made = scene.get();
    m_Created.push_back(std::move(scene));
    library->scenes.push_back(made);
    return made;
}

std::string LevelGenerator::TitleFor(const LevelScene& source, int n, int templateCount) const
{
    const LevelSceneTitles* titles = nullptr;
    switch (source.type)
    {
    case LevelSceneType::Aquatic:
    case LevelSceneType::Tutorial:
        titles = aquaTitles;
        break;
    case LevelSceneType::Terrenial:
        titles = hiveTitles;
        break;
    case LevelSceneType::Volcanic:
        titles = lavaTitles;
        break;
    case LevelSceneType::Aerial:
        titles = skyTitles;
        break;
    }
    // Each full round of templates moves to the next title: with 4 templates, n = 9 asks for index
    // 2. A world without a title list gets an empty name.
    return titles ? titles->GetName(n / std::max(1, templateCount)) : std::string();
}

} // namespace Varnel
