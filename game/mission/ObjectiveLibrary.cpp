/*
 * Turns authored JSON entries into typed objectives, keeps them in one owning list and links
 * levels to them by id. Load builds each entry through Create, fills the shared fields, lets
 * ReadKindFields add what the concrete kind supports, and appends to the list once the whole file
 * has passed. Add puts a ready-made objective into the same list. Resolve looks ids up with Find,
 * so objectives have to be in the list before levels are resolved. The library keeps ownership, so
 * levels naming the same id share one object.
 */
#include "game/mission/ObjectiveLibrary.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/levels/Level.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/mission/BossLevelObjective.h"
#include "game/mission/CombatLevelObjective.h"
#include "game/mission/CombatObjective.h"
#include "game/mission/CoopLevelObjective.h"
#include "game/mission/ExploreLevelObjective.h"
#include "game/mission/ExploreObjective.h"
#include "game/mission/HealthObjective.h"
#include "game/mission/KillCountObjective.h"
#include "game/mission/MaximumRevivesObjective.h"
#include "game/mission/MaximumTimeObjective.h"
#include "game/mission/MinimumTimeObjective.h"
#include "game/mission/ShieldObjective.h"
#include "game/mission/SurviveLevelObjective.h"

namespace Varnel::ObjectiveSystem
{

namespace
{
// Returns false in every case, so a caller can log and leave in one return statement. For a bad
// boss count in the third entry the field reads objectives[2].bossCount.
bool Fail(const std::filesystem::path& file, const std::string& field, const std::string& problem)
{
    Engine::Log::Error("{}: {}: {}", file.string(), field, problem);
    return false;
}

// The fields only some kinds have. The friendly templates and the boss library are
// objects of the content, which wires them after loading.
bool ReadKindFields(const nlohmann::json& entry, Objective& objective, const std::filesystem::path& file,
                    const std::string& where)
{
    // Stays null for a kind without a multiplier, and the check below then ignores the field even
    // if the entry has it.
    float* multiplier = nullptr;
    if (auto* level = dynamic_cast<CombatLevelObjective*>(&objective))
        multiplier = &level->enemyCountMultiplier;
    else if (auto* coop = dynamic_cast<CoopLevelObjective*>(&objective))
        multiplier = &coop->enemyCountMultiplier;
    else if (auto* kills = dynamic_cast<KillCountObjective*>(&objective))
        multiplier = &kills->enemyCountMultiplier;
    if (multiplier && entry.contains("enemyCountMultiplier"))
    {
        if (!entry["enemyCountMultiplier"].is_number())
            return Fail(file, where + ".enemyCountMultiplier", "expected a number");
        *multiplier = entry["enemyCountMultiplier"].get<float>();
    }
    if (auto* kills = dynamic_cast<KillCountObjective*>(&objective);
        kills && entry.contains("computeTargetByLevel"))
    {
        if (!entry["computeTargetByLevel"].is_boolean())
            return Fail(file, where + ".computeTargetByLevel", "expected true or false");
        kills->computeTargetByLevel = entry["computeTargetByLevel"].get<bool>();
    }
    if (auto* boss = dynamic_cast<BossLevelObjective*>(&objective); boss && entry.contains("bossCount"))
    {
        const nlohmann::json& count = entry["bossCount"];
        // The range is checked on the wide integer, before the narrowing to int below. A value
        // written as 3.0 is refused too, since JSON parsing stores it as a float.
        if (!count.is_number_integer() || count.get<long long>() < 0 || count.get<long long>() > 64)
            return Fail(file, where + ".bossCount", "expected a whole number from 0 to 64");
        boss->bossCount = count.get<int>();
    }
    return true;
}
} // namespace

// Matching is exact and case-sensitive. An entry without a type arrives here as an empty string,
// gets null, and makes Load fail.
std::unique_ptr<Objective> ObjectiveLibrary::Create(const std::string& type)
{
    if (type == "Explore")
        return std::make_unique<ExploreObjective>();
    if (type == "ExploreLevel")
        return std::make_unique<ExploreLevelObjective>();
    if (type == "SurviveLevel")
        return std::make_unique<SurviveLevelObjective>();
    if (type == "Health")
        return std::make_unique<HealthObjective>();
    if (type == "Shield")
        return std::make_unique<ShieldObjective>();
    if (type == "MaximumRevives")
        return std::make_unique<MaximumRevivesObjective>();
    if (type == "MaximumTime")
        return std::make_unique<MaximumTimeObjective>();
    if (type == "MinimumTime")
        return std::make_unique<MinimumTimeObjective>();
    if (type == "Combat")
        return std::make_unique<CombatObjective>();
    if (type == "CombatLevel")
        return std::make_unique<CombatLevelObjective>();
    if (type == "CoopLevel")
        return std::make_unique<CoopLevelObjective>();
    if (type == "KillCount")
        return std::make_unique<KillCountObjective>();
    if (type == "BossLevel")
        return std::make_unique<BossLevelObjective>();
    return nullptr;
}

bool ObjectiveLibrary::Load(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
    {
        return Fail(file, "(file)", "cannot be read");
    }
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // fails the next check.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("objectives") || !root["objectives"].is_array())
    {
        return Fail(file, "objectives", "expected an array");
    }
    // Entries wait here until all have passed; an early return destroys them and leaves
    // m_Objectives as it was.
    std::vector<std::unique_ptr<Objective>> loaded;
    const nlohmann::json& entries = root["objectives"];
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const nlohmann::json& entry = entries[i];
        const std::string where = "objectives[" + std::to_string(i) + "]";
        // A missing id reads as a JSON null, so one test catches both absence and a wrong type.
        if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string())
        {
            return Fail(file, where + ".id", "expected a string");
        }
        const std::string type = entry.value("type", std::string());
        std::unique_ptr<Objective> objective = Create(type);
        if (!objective)
        {
            return Fail(file, where + ".type", "unknown objective type '" + type + "'");
        }
        // A missing target counts as 1, while a present one that is not a number fails the load.
        const nlohmann::json target = entry.value("target", nlohmann::json(1.0));
        if (!target.is_number())
        {
            return Fail(file, where + ".target", "expected a number");
        }
        objective->m_Id = entry["id"].get<std::string>();
        objective->m_Target = target.get<float>();
        objective->m_Icon = entry.value("icon", std::string());
        objective->m_Description = entry.value("description", std::string());
        objective->SetName(objective->m_Id);
        if (!ReadKindFields(entry, *objective, file, where))
        {
            return false;
        }
        loaded.push_back(std::move(objective));
    }
    for (auto& objective : loaded)
    {
        m_Objectives.push_back(std::move(objective));
    }
    return true;
}

Objective& ObjectiveLibrary::Add(std::unique_ptr<Objective> objective)
{
    // Taken before the move empties the pointer, which must not be null. The reference survives
    // later growth of the list, as the object itself stays in place on the heap.
    Objective& added = *objective;
    m_Objectives.push_back(std::move(objective));
    return added;
}

Objective* ObjectiveLibrary::Find(const std::string& id) const
{
    // A linear scan in insertion order: with duplicate ids the first one added wins.
    for (const auto& objective : m_Objectives)
    {
        if (objective->Id() == id)
        {
            return objective.get();
        }
    }
    return nullptr;
}

void ObjectiveLibrary::Resolve(Level& level) const
{
    auto lookUp = [this](const std::string& id)
    {
        Objective* found = Find(id);
        // An empty id means no objective was named and passes without a warning.
        if (!found && !id.empty())
        {
            Engine::Log::Warning("Unknown objective id '{}'", id);
        }
        return found;
    };
    level.mainObjective = lookUp(level.mainObjectiveId);
    // Cleared so that resolving again does not append duplicates. Unknown ids are skipped, not
    // stored as null: a, x, b with x unknown gives two entries, so positions may differ from
    // sideObjectiveIds.
    level.sideObjectives.clear();
    for (const std::string& id : level.sideObjectiveIds)
    {
        if (Objective* side = lookUp(id))
        {
            level.sideObjectives.push_back(side);
        }
    }
}

void ObjectiveLibrary::Resolve(LevelLibrary& library) const
{
    for (LevelScene* scene : library.scenes)
    {
        if (!scene)
        {
            continue;
        }
        for (Level& level : scene->levels)
        {
            Resolve(level);
        }
    }
}

} // namespace Varnel::ObjectiveSystem
