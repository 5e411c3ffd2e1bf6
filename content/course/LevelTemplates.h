#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace Varnel
{
class LevelGenerator;
class LevelLibrary;
class LevelScene;
class LevelSceneLibrary;
class LevelSceneTitles;
} // namespace Varnel

namespace Varnel::Content
{

// The generator's input, content/course/level-templates.json: one template scene per
// world, the worlds' title lists and the level-count multiplier. Owns what it reads.
class LevelTemplates
{
public:
    LevelTemplates();
    ~LevelTemplates();

    static std::filesystem::path DefaultFile();

    // False with a log line naming the file and the field.
    bool Load(const std::filesystem::path& file);

    // Seeds the game's random source, runs the generator and returns the file content of
    // the catalogue with the scene-file table of every world and mission type.
    nlohmann::ordered_json Generate(std::uint32_t seed);

    const std::vector<std::unique_ptr<LevelScene>>& Templates() const { return m_Templates; }

private:
    std::vector<std::unique_ptr<LevelScene>> m_Templates;
    std::vector<std::unique_ptr<LevelSceneTitles>> m_Titles; // aqua, hive, lava, sky
    float m_LevelCountMultiplier = 1.0f;
};

} // namespace Varnel::Content
