/*
 * Reads scene templates and title lists, then generates a whole campaign from them as JSON. Load
 * fills the members; Generate lends them to a LevelGenerator as raw pointers, lets it populate a
 * local LevelLibrary, builds the table of scene names and passes both to LevelCatalogue::Write, so
 * the result has the form that LevelCatalogue::Load reads. Load should have succeeded first,
 * because Generate works with whatever the members hold.
 */
#include "content/course/LevelTemplates.h"

#include <fstream>

#include "content/course/ContentReader.h"
#include "content/course/LevelCatalogue.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "game/levels/LevelGenerator.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/levels/LevelSceneLibrary.h"
#include "game/levels/LevelSceneTitles.h"

namespace Varnel::Content
{

namespace
{

using Json = nlohmann::json;

// The order matters: Load appends one title set per key, and Generate picks them by position, 0
// for aqua up to 3 for sky.
constexpr std::array<const char*, 4> TitleKeys = {"aqua", "hive", "lava", "sky"};

bool ReadTemplateLevel(ContentReader& reader, const Json& node, const std::string& path, Level& level)
{
    std::string type;
    reader.Get(node, path, "type", type);
    reader.Get(node, path, "mainObjective", level.mainObjectiveId);
    reader.GetStrings(node, path, "sideObjectives", level.sideObjectiveIds);
    reader.GetStrings(node, path, "completeRewards", level.completeRewardIds);
    // Tested before the name search, so a missing type is reported as a failed read and not as an
    // unknown empty name.
    if (reader.Failed())
    {
        return false;
    }
    // The accepted spellings come from LevelTypeExtension::Name, not from the table
    // LevelCatalogue.cpp uses for its own file. The search covers the values from 0 up to and
    // including Boss.
    for (int i = 0; i <= static_cast<int>(LevelType::Boss); ++i)
    {
        if (LevelTypeExtension::Name(static_cast<LevelType>(i)) == type)
        {
            level.type = static_cast<LevelType>(i);
            return true;
        }
    }
    return reader.Fail(path + ".type", "unknown mission type \"" + type + "\"");
}

// Id, title, mission type and difficulty are not read here, unlike in a catalogue scene; a
// template supplies the world, the images, the text and the levels.
bool ReadTemplate(ContentReader& reader, const Json& node, const std::string& path, LevelScene& scene)
{
    std::string world;
    reader.Get(node, path, "type", world);
    reader.Get(node, path, "levelSceneImage", scene.levelSceneImage);
    reader.Get(node, path, "levelSceneWallpaper", scene.levelSceneWallpaper);
    reader.Get(node, path, "flavorText", scene.flavorText);
    const Json* levels = nullptr;
    if (!reader.GetArray(node, path, "levels", levels))
    {
        return false;
    }
    if (!LevelSceneTypeExtension::Parse(world, scene.type))
    {
        return reader.Fail(path + ".type", "unknown world \"" + world + "\"");
    }
    // One level is refused and two are enough. A list that passes also makes the loop below run,
    // where ReadTemplateLevel's test of the reader catches failures of the unchecked reads above.
    if (levels->size() < 2)
    {
        return reader.Fail(path + ".levels", "a template needs a first and a last level");
    }
    scene.levels.assign(levels->size(), Level{});
    for (std::size_t i = 0; i < levels->size(); ++i)
    {
        if (!ReadTemplateLevel(reader, (*levels)[i], path + ".levels[" + std::to_string(i) + "]",
                               scene.levels[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace

// Both are defaulted here, where LevelScene and LevelSceneTitles are complete types, as destroying
// the owned objects requires.
LevelTemplates::LevelTemplates() = default;
LevelTemplates::~LevelTemplates() = default;

std::filesystem::path LevelTemplates::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "course" / "level-templates.json";
}

bool LevelTemplates::Load(const std::filesystem::path& file)
{
    ContentReader reader(file.string());
    Json root;
    if (!reader.ReadFile(root))
    {
        return false;
    }
    const Json* templates = nullptr;
    const Json* titles = reader.Member(root, "", "titles");
    reader.Get(root, "", "levelCountMultiplier", m_LevelCountMultiplier);
    if (!titles || !reader.GetArray(root, "", "templates", templates))
    {
        return false;
    }
    // Clearing first makes a repeated Load replace the sets. Appending would leave eight after two
    // loads, and Generate's size test would then pass no titles on.
    m_Titles.clear();
    for (const char* key : TitleKeys)
    {
        const Json* list = reader.Member(*titles, "titles", key);
        auto read = std::make_unique<LevelSceneTitles>();
        if (!list || !reader.GetStrings(*list, std::string("titles.") + key, "titles", read->Titles) ||
            !reader.GetStrings(*list, std::string("titles.") + key, "tags", read->Tags))
        {
            return false;
        }
        // Every world key needs at least one title; the tags have no such check here.
        if (read->Titles.empty())
        {
            return reader.Fail(std::string("titles.") + key + ".titles", "empty");
        }
        m_Titles.push_back(std::move(read));
    }
    m_Templates.clear();
    for (std::size_t i = 0; i < templates->size(); ++i)
    {
        auto scene = std::make_unique<LevelScene>();
        if (!ReadTemplate(reader, (*templates)[i], "templates[" + std::to_string(i) + "]", *scene))
        {
            return false;
        }
        m_Templates.push_back(std::move(scene));
    }
    return true;
}

nlohmann::ordered_json LevelTemplates::Generate(std::uint32_t seed)
{
    // Seeding comes before Populate, so that its draws from this generator start from the given
    // seed.
    Engine::Random::InitState(seed);
    LevelLibrary library;
    LevelGenerator generator;
    generator.library = &library;
    generator.levelCountMultiplier = m_LevelCountMultiplier;
    for (const auto& scene : m_Templates)
    {
        // The generator gets borrowed pointers; m_Templates keeps ownership and must stay
        // unchanged until Populate has returned.
        generator.templates.push_back(scene.get());
    }
    // With an incomplete set the four title pointers keep the generator's defaults, and the fixed
    // indexes below are not used.
    if (m_Titles.size() == TitleKeys.size())
    {
        generator.aquaTitles = m_Titles[0].get();
        generator.hiveTitles = m_Titles[1].get();
        generator.lavaTitles = m_Titles[2].get();
        generator.skyTitles = m_Titles[3].get();
    }
    generator.Populate();

    // Every mission type of every world, in the scene table's order.
    LevelSceneLibrary scenes;
    const std::array<std::pair<LevelType, const char*>, 5> kinds = {{{LevelType::Exploration, "Exploration"},
                                                                     {LevelType::Combat, "Combat"},
                                                                     {LevelType::Survival, "Survival"},
                                                                     {LevelType::CoOp, "CoOp"},
                                                                     {LevelType::Boss, "Boss"}}};
    // The world is the outer loop, so the five kinds of one world stand together. The table gets
    // five entries for each value from 0 through Tutorial.
    for (int world = 0; world <= static_cast<int>(LevelSceneType::Tutorial); ++world)
    {
        const std::string folder = LevelSceneTypeExtension::Folder(static_cast<LevelSceneType>(world));
        for (const auto& [type, name] : kinds)
        {
            // The braces fill the entry by position: scene name, level type, world. A Combat
            // entry's name is "Scenes/", the world's folder, then " Scenes/Combat".
            scenes.entries.push_back(
                {"Scenes/" + folder + " Scenes/" + name, type, static_cast<LevelSceneType>(world)});
        }
    }
    return LevelCatalogue::Write(library, scenes, seed);
}

} // namespace Varnel::Content
