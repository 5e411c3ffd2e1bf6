// Every side objective of the campaign must be one a good player can meet: a target that
// no way of flying reaches costs the level its third star for good. The jet flies at a
// fixed forward speed, so where the course alone decides an outcome (how long a distance
// takes), the target is checked against the course; whatever depends on the fight is left
// to the bot's flights in the scenario tests.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

#include "content/course/CourseContent.h"
#include "content/course/LevelCatalogue.h"
#include "content/course/LevelTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/core/LevelType.h"
#include "game/levels/Level.h"
#include "game/levels/LevelGenerator.h"
#include "game/levels/LevelScene.h"
#include "game/levels/LevelSceneType.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/mission/CombatObjective.h"
#include "game/mission/ExploreLevelObjective.h"
#include "game/mission/ExploreObjective.h"
#include "game/mission/HealthObjective.h"
#include "game/mission/MaximumRevivesObjective.h"
#include "game/mission/MaximumTimeObjective.h"
#include "game/mission/MinimumTimeObjective.h"
#include "game/mission/ObjectiveLibrary.h"
#include "game/mission/ShieldObjective.h"
#include "game/mission/SurviveLevelObjective.h"

namespace
{

using Varnel::LevelGenerator;
using Varnel::LevelType;
using namespace Varnel::ObjectiveSystem;

// Seconds either way that a time target must leave beyond what the course takes.
constexpr float TimeMargin = 5.0f;
// The jet starts each mission at the world origin.
constexpr float JetStartZ = 0.0f;

LevelType TypeNamed(const std::string& name)
{
    for (int i = 0; i <= static_cast<int>(LevelType::Boss); ++i)
    {
        if (Varnel::LevelTypeExtension::Name(static_cast<LevelType>(i)) == name)
        {
            return static_cast<LevelType>(i);
        }
    }
    ADD_FAILURE() << "unknown mission type " << name;
    return LevelType::Exploration;
}

struct Mission
{
    std::string where;
    LevelType type = LevelType::Exploration;
    std::string mainId;
    std::vector<std::string> sideIds;
    float difficulty = 1.0f;
};

class SideObjectiveTargetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        ASSERT_TRUE(m_Objectives.Load(Engine::Paths::ContentFolder() / "objectives.json"));
        ASSERT_TRUE(Varnel::Content::CourseContent::Instance().EnsureLoaded());
    }

    // Course pieces whose midpoints the main objective needs before the gate may show, when
    // the course decides it; -1 when the fight does (then it can be met before the first).
    int ForcedMidpoints(const Mission& mission) const
    {
        const Objective* main = m_Objectives.Find(mission.mainId);
        if (mission.type == LevelType::Boss || !main)
        {
            return -1;
        }
        if (dynamic_cast<const SurviveLevelObjective*>(main))
        {
            return static_cast<int>(SurviveLevelObjective::TargetFor(mission.difficulty));
        }
        if (dynamic_cast<const ExploreLevelObjective*>(main))
        {
            return static_cast<int>(ExploreLevelObjective::TargetFor(mission.difficulty));
        }
        if (dynamic_cast<const ExploreObjective*>(main))
        {
            return static_cast<int>(main->Target());
        }
        return -1;
    }

    // The quickest flight from the start to the finish gate. The spawner hears a midpoint
    // before the objective counts it, so the gate goes in at the next midpoint, one and a
    // half pieces ahead of it: the gate of a course of n midpoints stands n + 2 pieces
    // past the first piece's start.
    static float SecondsToGate(int midpoints)
    {
        const auto& course = Varnel::Content::CourseContent::Instance().CourseTuning();
        const float gateZ =
            course.defaultPieceZ + course.pieceLength * static_cast<float>(std::max(midpoints, 0) + 2);
        return (gateZ - JetStartZ) / Varnel::ShipMovementSettings().Speed();
    }

    // Empty when the objective can be met on this mission, else why not.
    std::string WhyNot(const Mission& mission, const std::string& id) const
    {
        const Objective* side = m_Objectives.Find(id);
        if (!side)
        {
            return "no objective has this id";
        }
        const int midpoints = ForcedMidpoints(mission);
        const bool fixedCourse = midpoints >= 0;
        const float quickest = SecondsToGate(midpoints);
        if (dynamic_cast<const MaximumTimeObjective*>(side))
        {
            const float target = MaximumTimeObjective::TargetFor(mission.difficulty);
            if (target < quickest + TimeMargin)
            {
                return fmt::format("finish within {:.1f} s, but the course takes at least {:.1f} s", target,
                                   quickest);
            }
        }
        else if (dynamic_cast<const MinimumTimeObjective*>(side))
        {
            if (fixedCourse && side->Target() > quickest - TimeMargin)
            {
                return fmt::format("stay {:.1f} s, but the course is over after {:.1f} s", side->Target(),
                                   quickest);
            }
        }
        else if (dynamic_cast<const CombatObjective*>(side))
        {
            if (mission.type == LevelType::Exploration)
            {
                return "a kill count where no enemy flies";
            }
        }
        else if (dynamic_cast<const HealthObjective*>(side) || dynamic_cast<const ShieldObjective*>(side))
        {
            if (side->Target() < 0.0f || side->Target() > 1.0f)
            {
                return "a share of health or shield outside 0 to 1";
            }
        }
        else if (dynamic_cast<const MaximumRevivesObjective*>(side))
        {
            if (side->Target() < 0.0f)
            {
                return "fewer than no repairs";
            }
        }
        else if (dynamic_cast<const ExploreObjective*>(side))
        {
            // The gate stands one piece past the last midpoint the main objective needs.
            if (fixedCourse && side->Target() > static_cast<float>(midpoints + 1))
            {
                return "a distance longer than the course";
            }
        }
        return {};
    }

    void ExpectAchievable(const std::vector<Mission>& missions) const
    {
        ASSERT_FALSE(missions.empty());
        for (const Mission& mission : missions)
        {
            for (const std::string& id : mission.sideIds)
            {
                const std::string why = WhyNot(mission, id);
                EXPECT_TRUE(why.empty())
                    << mission.where << " (" << Varnel::LevelTypeExtension::Name(mission.type)
                    << ", difficulty " << mission.difficulty << "), " << id << ": " << why;
            }
        }
    }

    ObjectiveLibrary m_Objectives;
};

TEST_F(SideObjectiveTargetsTest, TheCourseTimesFollowThePiecesTheMainObjectiveNeeds)
{
    // The bot's exploration at difficulty 1 (five pieces) reaches the gate after 36.2 s.
    EXPECT_NEAR(SecondsToGate(5), 36.3f, 0.1f);
    // A fight may end before the first midpoint: the gate then comes in at that midpoint.
    EXPECT_NEAR(SecondsToGate(-1), SecondsToGate(0), 1e-4f);
    // At difficulty 3 an exploration needs 8 pieces: a maximum time of 47 s cannot be met.
    Mission explore{"made up", LevelType::Exploration, "explore-level", {"time-level"}, 3.0f};
    EXPECT_FALSE(WhyNot(explore, "time-level").empty());
    explore.difficulty = 1.0f;
    EXPECT_FALSE(WhyNot(explore, "kills-5").empty());
    EXPECT_TRUE(WhyNot(explore, "health-50").empty());
    EXPECT_FALSE(WhyNot(explore, "no-such-objective").empty());
}

TEST_F(SideObjectiveTargetsTest, EverySideObjectiveOfTheShippedCatalogueCanBeMet)
{
    std::ifstream in(Varnel::Content::LevelCatalogue::DefaultFile());
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object());
    std::vector<Mission> missions;
    for (const auto& scene : file["scenes"])
    {
        const float difficulty = scene["difficulty"].get<float>();
        const float step = scene["difficultyDistribution"].get<float>();
        int index = 0;
        for (const auto& level : scene["levels"])
        {
            Mission mission;
            mission.where = scene["title"].get<std::string>() + " level " + std::to_string(index + 1);
            mission.type = TypeNamed(level["type"].get<std::string>());
            mission.mainId = level["mainObjective"].get<std::string>();
            mission.sideIds = level["sideObjectives"].get<std::vector<std::string>>();
            mission.difficulty = difficulty + step * static_cast<float>(index);
            missions.push_back(mission);
            ++index;
        }
    }
    ExpectAchievable(missions);
}

// Another seed draws other levels of the templates: each must be fair wherever the
// generator can put it, at every difficulty that place gets.
TEST_F(SideObjectiveTargetsTest, EverySideObjectiveOfTheTemplatesCanBeMetWhereverTheGeneratorPutsIt)
{
    Varnel::Content::LevelTemplates templates;
    ASSERT_TRUE(templates.Load(Varnel::Content::LevelTemplates::DefaultFile()));
    const int templateCount = static_cast<int>(templates.Templates().size());
    std::vector<Mission> missions;
    for (const auto& scene : templates.Templates())
    {
        const int count = static_cast<int>(scene->levels.size());
        for (int n = 0; n < templateCount; ++n)
        {
            const int levelCount = LevelGenerator::LevelCount(n, 1.0f);
            for (int place = 0; place < levelCount; ++place)
            {
                // The first and last places keep the template's ends; the others draw from its middle.
                int from = place == 0 ? 0 : 1;
                int to = place == 0 ? 0 : count - 2;
                if (place == levelCount - 1)
                {
                    from = to = count - 1;
                }
                for (int j = from; j <= to; ++j)
                {
                    const Varnel::Level& level = scene->levels[static_cast<std::size_t>(j)];
                    Mission mission;
                    mission.where = Varnel::LevelSceneTypeExtension::Name(scene->type) + " template level " +
                                    std::to_string(j + 1) + " as scene " + std::to_string(n + 1) + " level " +
                                    std::to_string(place + 1);
                    mission.type = level.type;
                    mission.mainId = level.mainObjectiveId;
                    mission.sideIds = level.sideObjectiveIds;
                    mission.difficulty = 1.0f + 0.5f * static_cast<float>(n) +
                                         0.5f / static_cast<float>(levelCount) * static_cast<float>(place);
                    missions.push_back(mission);
                }
            }
        }
    }
    ExpectAchievable(missions);
}

} // namespace
