/*
 * Turns campaign JSON into game assets and such assets back into JSON. Load parses the records
 * into objects it still owns and hands them to the ContentLibrary once the last check has passed.
 * From then on the catalogue keeps plain pointers, which count as valid while the owner's
 * generation equals the one noted at load time. The read helpers share one ContentReader and often
 * drop single results, because a failure stays recorded in it and is tested at the end of a group.
 * BuildLevelManager needs a successful Load before it.
 */
#include "content/course/LevelCatalogue.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "content/ContentLibrary.h"
#include "content/course/ContentReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "game/levels/LevelSceneLibrary.h"
#include "game/levels/ScenePieceLibrary.h"

namespace Varnel::Content
{

namespace
{

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// A name's position in these tables is the enum value it stands for, both in reading, where
// ParseName's index is cast, and in writing, where the value indexes the table. Reordering a table
// or its enum alone would change what existing files mean.
constexpr std::array<const char*, 5> LevelTypeNames = {"Exploration", "Combat", "Survival", "CoOp", "Boss"};
constexpr std::array<const char*, 3> MissionTypeNames = {"Campaign", "Daily", "Weekly"};

// The comparison is exact and case-sensitive: "Survival" in LevelTypeNames gives 2, while
// "survival" gives false and leaves out untouched.
template <std::size_t N>
bool ParseName(const std::array<const char*, N>& names, const std::string& text, int& out)
{
    for (std::size_t i = 0; i < N; ++i)
    {
        if (text == names[i])
        {
            out = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// A failed read and an unknown name both end as a failure in the reader, so callers may drop the
// result and test reader.Failed() later.
bool ReadLevelType(ContentReader& reader, const Json& node, const std::string& path, const char* key,
                   LevelType& out)
{
    std::string text;
    int value = 0;
    if (!reader.Get(node, path, key, text))
    {
        return false;
    }
    if (!ParseName(LevelTypeNames, text, value))
    {
        return reader.Fail(path + "." + key, "unknown mission type \"" + text + "\"");
    }
    out = static_cast<LevelType>(value);
    return true;
}

bool ReadWorld(ContentReader& reader, const Json& node, const std::string& path, const char* key,
               LevelSceneType& out)
{
    std::string text;
    if (!reader.Get(node, path, key, text))
    {
        return false;
    }
    // A successful Parse short-circuits the expression, so Fail runs for an unknown world and
    // supplies the false result.
    return LevelSceneTypeExtension::Parse(text, out) ||
           reader.Fail(path + "." + key, "unknown world \"" + text + "\"");
}

bool ReadLevel(ContentReader& reader, const Json& node, const std::string& path, Level& level)
{
    ReadLevelType(reader, node, path, "type", level.type);
    reader.Get(node, path, "mainObjective", level.mainObjectiveId);
    reader.GetStrings(node, path, "sideObjectives", level.sideObjectiveIds);
    reader.GetStrings(node, path, "completeRewards", level.completeRewardIds);
    // One test covers the four reads above and also an earlier failure of the same reader, which
    // ReadScene relies on.
    return !reader.Failed();
}

bool ReadScene(ContentReader& reader, const Json& node, const std::string& path, LevelScene& scene)
{
    // Difficulty and mission type go through locals, since one is handed to SetDifficulty and the
    // other must first be matched to a name.
    float difficulty = 1.0f;
    std::string missionType;
    reader.Get(node, path, "id", scene.m_Id);
    reader.Get(node, path, "title", scene.m_Title);
    ReadWorld(reader, node, path, "type", scene.type);
    reader.Get(node, path, "missionType", missionType);
    reader.GetColor(node, path, "levelShade", scene.levelShade);
    reader.Get(node, path, "difficulty", difficulty);
    reader.Get(node, path, "difficultyDistribution", scene.difficultyDistribution);
    reader.Get(node, path, "starsToUnlock", scene.starsToUnlock);
    reader.Optional(node, path, "levelSceneImage", scene.levelSceneImage);
    reader.Optional(node, path, "levelSceneWallpaper", scene.levelSceneWallpaper);
    reader.Optional(node, path, "flavorText", scene.flavorText);
    const Json* levels = nullptr;
    if (!reader.GetArray(node, path, "levels", levels))
    {
        return false;
    }
    int mission = 0;
    if (!ParseName(MissionTypeNames, missionType, mission))
    {
        return reader.Fail(path + ".missionType", "unknown \"" + missionType + "\"");
    }
    scene.missionType = static_cast<LevelMissionType>(mission);
    scene.SetDifficulty(difficulty);
    if (scene.m_Id.empty())
    {
        return reader.Fail(path + ".id", "empty");
    }
    // Besides the rule itself, this guarantees that the loop below runs at least once, and with it
    // ReadLevel's test of the reader, which picks up failures of the unchecked field reads above.
    if (levels->empty())
    {
        return reader.Fail(path + ".levels", "a scene needs at least one level");
    }
    // The list gets its full size first, so each level is filled in place and the same index names
    // it in an error, as in scenes[0].levels[2].type.
    scene.levels.assign(levels->size(), Level{});
    for (std::size_t i = 0; i < levels->size(); ++i)
    {
        if (!ReadLevel(reader, (*levels)[i], path + ".levels[" + std::to_string(i) + "]", scene.levels[i]))
        {
            return false;
        }
    }
    // The qualified call picks DataAsset's SetName even if a derived class declares its own. The
    // asset is named by its title, while m_Id remains the key that must be unique.
    scene.Engine::DataAsset::SetName(scene.m_Title);
    return true;
}

bool ReadSceneNames(ContentReader& reader, const Json& list, LevelSceneLibrary& library)
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const std::string path = "sceneLibrary[" + std::to_string(i) + "]";
        LevelSceneName entry;
        reader.Get(list[i], path, "levelSceneName", entry.levelSceneName);
        ReadLevelType(reader, list[i], path, "levelType", entry.levelType);
        ReadWorld(reader, list[i], path, "sceneType", entry.sceneType);
        // Tested before the append, so an entry with a bad field does not enter the library.
        if (reader.Failed())
        {
            return false;
        }
        library.entries.push_back(entry);
    }
    return true;
}

// The float's shortest text as a double, so the file says 0.1 rather than 0.10000000149.
double Tidy(float value)
{
    char text[32];
    // One byte is held back for the terminator, which strtod needs and to_chars does not write.
    // The shortest form still parses back to the same float, so no precision is lost.
    const auto end = std::to_chars(text, text + sizeof(text) - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

Ordered ColorJson(const Engine::Color& color)
{
    return Ordered::array({Tidy(color.r), Tidy(color.g), Tidy(color.b), Tidy(color.a)});
}

} // namespace

LevelCatalogue& LevelCatalogue::Instance()
{
    static LevelCatalogue catalogue;
    return catalogue;
}

std::filesystem::path LevelCatalogue::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "levels.json";
}

bool LevelCatalogue::Loaded() const
{
    // The pointer tests come first, so an unloaded catalogue does not dereference m_Owner. If the
    // noted generation is 3 and the owner has moved on to 4, the result is false although the
    // pointers are still set. The owner object itself must still exist when this is asked.
    return m_Library && m_Owner && m_Owner->Generation() == m_OwnerGeneration;
}

ScenePieceLibrary* LevelCatalogue::PieceLibrary(LevelSceneType world) const
{
    // As an unsigned index, a negative enum value becomes huge and fails the same bounds test as
    // one that is too large.
    const auto index = static_cast<std::size_t>(world);
    return Loaded() && index < m_Pieces.size() ? m_Pieces[index] : nullptr;
}

void LevelCatalogue::Unload()
{
    // m_OwnerGeneration can keep its old value, because Loaded fails on the null pointers before
    // comparing it.
    m_Owner = nullptr;
    m_Library = nullptr;
    m_SceneLibrary = nullptr;
    m_Pieces.fill(nullptr);
}

bool LevelCatalogue::Load(ContentLibrary& owner, const std::filesystem::path& file)
{
    // Neither argument is looked at here: while a catalogue is loaded, a different file or owner
    // has no effect until Unload or a new owner generation.
    if (Loaded())
    {
        return true;
    }
    Unload(); // whatever was kept belonged to assets the owner has dropped
    ContentReader reader(file.string());
    Json root;
    if (!reader.ReadFile(root))
    {
        return false;
    }
    const Json* scenes = nullptr;
    const Json* names = nullptr;
    // Both pointers refer into root, which therefore has to outlive the loops below.
    if (!reader.GetArray(root, "", "scenes", scenes) || !reader.GetArray(root, "", "sceneLibrary", names))
    {
        return false;
    }
    // Everything is read before any asset reaches the owner, so a bad file adds nothing.
    std::vector<std::unique_ptr<LevelScene>> read;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < scenes->size(); ++i)
    {
        auto scene = std::make_unique<LevelScene>();
        const std::string path = "scenes[" + std::to_string(i) + "]";
        if (!ReadScene(reader, (*scenes)[i], path, *scene))
        {
            return false;
        }
        // The insert reports false for an id already present. If scenes[0] and scenes[2] share
        // one, the error names scenes[2].id, the later of the two.
        if (!ids.insert(scene->m_Id).second)
        {
            return reader.Fail(path + ".id", "used by an earlier scene");
        }
        read.push_back(std::move(scene));
    }
    auto sceneLibrary = std::make_unique<LevelSceneLibrary>();
    if (!ReadSceneNames(reader, *names, *sceneLibrary))
    {
        return false;
    }
    // The piece libraries come before the scenes because each scene stores a pointer to its
    // world's library. The array index is the LevelSceneType value, so m_Pieces needs one slot per
    // world.
    for (std::size_t world = 0; world < m_Pieces.size(); ++world)
    {
        auto pieces = std::make_unique<ScenePieceLibrary>();
        pieces->SetName(LevelSceneTypeExtension::Folder(static_cast<LevelSceneType>(world)) + " Pieces");
        m_Pieces[world] = &owner.Add(std::move(pieces));
    }
    auto library = std::make_unique<LevelLibrary>();
    library->SetName("Level Library");
    for (auto& scene : read)
    {
        // The link is set before the move, after which this unique_ptr is empty. Walking the
        // vector in order keeps the file's scene order in the library.
        scene->scenePieceLibrary = m_Pieces[static_cast<std::size_t>(scene->type)];
        library->scenes.push_back(&owner.Add(std::move(scene)));
    }
    sceneLibrary->SetName("Level Scene Library");
    m_SceneLibrary = &owner.Add(std::move(sceneLibrary));
    m_Library = &owner.Add(std::move(library));
    // Owner and generation are recorded last, so Loaded turns true once the other pointers are in
    // place. Reading the generation after the Add calls keeps it right even if adding assets
    // changes it.
    m_Owner = &owner;
    m_OwnerGeneration = owner.Generation();
    return true;
}

nlohmann::ordered_json LevelCatalogue::Write(const LevelLibrary& library,
                                             const LevelSceneLibrary& sceneLibrary, std::uint32_t seed)
{
    Ordered root;
    // Load does not read this block; it records which seed produced the file.
    root["generator"] = {{"tool", "varnel-content levels"}, {"seed", seed}};
    // An explicit array makes a library without scenes come out as [] instead of null.
    Ordered scenes = Ordered::array();
    for (const LevelScene* scene : library.scenes)
    {
        Ordered levels = Ordered::array();
        for (const Level& level : scene->levels)
        {
            // Each inner pair starts with a string, so the JSON library builds an object from the
            // list. The level type must lie within LevelTypeNames, 0 to 4.
            levels.push_back({{"type", LevelTypeNames[static_cast<std::size_t>(level.type)]},
                              {"mainObjective", level.mainObjectiveId},
                              {"sideObjectives", level.sideObjectiveIds},
                              {"completeRewards", level.completeRewardIds}});
        }
        // These keys are the ones ReadScene asks for, so a key renamed here must be renamed there
        // too. Ordered JSON keeps them in the order written.
        scenes.push_back({{"id", scene->m_Id},
                          {"title", scene->m_Title},
                          {"type", LevelSceneTypeExtension::Name(scene->type)},
                          {"missionType", MissionTypeNames[static_cast<std::size_t>(scene->missionType)]},
                          {"levelShade", ColorJson(scene->levelShade)},
                          {"difficulty", Tidy(scene->m_difficulty)},
                          {"difficultyDistribution", Tidy(scene->difficultyDistribution)},
                          {"starsToUnlock", scene->starsToUnlock},
                          {"levelSceneImage", scene->levelSceneImage},
                          {"levelSceneWallpaper", scene->levelSceneWallpaper},
                          {"flavorText", scene->flavorText},
                          {"levels", levels}});
    }
    root["scenes"] = scenes;
    Ordered names = Ordered::array();
    for (const LevelSceneName& entry : sceneLibrary.entries)
    {
        names.push_back({{"levelSceneName", entry.levelSceneName},
                         {"levelType", LevelTypeNames[static_cast<std::size_t>(entry.levelType)]},
                         {"sceneType", LevelSceneTypeExtension::Name(entry.sceneType)}});
    }
    root["sceneLibrary"] = names;
    return root;
}

Engine::GameObject* BuildLevelManager()
{
    LevelCatalogue& catalogue = LevelCatalogue::Instance();
    // Without this test the manager would be created with two null libraries, as both accessors
    // return null while nothing is loaded.
    if (!catalogue.Loaded())
    {
        return nullptr;
    }
    Engine::GameObject* keeper = Engine::GameObject::Create("Level Manager");
    keeper->AddConfigured<LevelManager>(
        [&](LevelManager& manager)
        {
            manager.levelLibrary = catalogue.Library();
            manager.levelSceneLibrary = catalogue.SceneLibrary();
        });
    return keeper;
}

} // namespace Varnel::Content
