#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/mission/Objective.h"

namespace Varnel
{
class Level;
class LevelLibrary;
} // namespace Varnel

namespace Varnel::ObjectiveSystem
{

class Objective;

// The authored objective assets of the run, by id. Levels name their objectives by id;
// Resolve turns those ids into the shared assets.
class ObjectiveLibrary : public Engine::DataAsset
{
public:
    // Reads {"objectives": [{"id", "type", "target", "icon", "description"}...]}, plus
    // "enemyCountMultiplier" (CombatLevel, CoopLevel, KillCount), "computeTargetByLevel"
    // (KillCount) and "bossCount" (BossLevel) where the kind has them. False, with a log
    // line naming the file and the field, on bad content; nothing is kept then.
    bool Load(const std::filesystem::path& file);
    // Adds an asset made in code (tests, content builders).
    Objective& Add(std::unique_ptr<Objective> objective);

    // Null for an unknown id.
    Objective* Find(const std::string& id) const;
    // Fills the level's objective pointers from its ids; unknown ids stay null and are logged.
    void Resolve(Level& level) const;
    void Resolve(LevelLibrary& library) const;

    // The known type names: "Explore", "ExploreLevel", "SurviveLevel", "Health", "Shield",
    // "MaximumRevives", "MaximumTime", "MinimumTime", "Combat", "CombatLevel", "CoopLevel",
    // "KillCount", "BossLevel". Null for any other.
    static std::unique_ptr<Objective> Create(const std::string& type);

    const std::vector<std::unique_ptr<Objective>>& Objectives() const { return m_Objectives; }

private:
    std::vector<std::unique_ptr<Objective>> m_Objectives;
};

} // namespace Varnel::ObjectiveSystem
