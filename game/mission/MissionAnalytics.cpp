/*
 * Builds the mission's start, completion and failure reports and hands them to the analytics
 * service. LevelEvent fills in what the level reports share and acts as their gate: when it
 * returns false, the calling method sends nothing. Otherwise the method adds its own parameters
 * and moves the event into Report, after which the event must not be read.
 */
#include "game/mission/MissionAnalytics.h"

#include <spdlog/fmt/fmt.h>

#include "game/core/LevelType.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelScene.h"
#include "platform/analytics/Analytics.h"

namespace Varnel
{

namespace
{
// The level's name and the three parameters every mission report carries; false without
// a level manager and an active scene.
bool LevelEvent(const char* kind, Platform::AnalyticsEvent& event)
{
    LevelManager* levels = LevelManager::Instance();
    LevelScene* scene = levels ? levels->ActiveScene() : nullptr;
    if (!scene)
    {
        return false;
    }
    const Level* level = levels->ActiveLevel();
    event.kind = kind;
    // The index counts from 0, so the first level of a scene named Desert is reported as "Desert -
    // 1".
    event.name = fmt::format("{0} - {1}", scene->Name(), scene->CurrentLevelIndex() + 1);
    event.parameters["scene_name"] = scene->Name();
    event.parameters["difficulty"] = static_cast<double>(scene->difficulty());
    // Without an active level the type falls back to Exploration, so the parameter is present in
    // every level report.
    event.parameters["mission_type"] = LevelTypeExtension::Name(level ? level->type : LevelType::Exploration);
    return true;
}
} // namespace

void MissionAnalytics::ReportStart(const std::string& shipTitle)
{
    Platform::AnalyticsEvent start;
    // Returning here also skips the game_start report below, although that one needs nothing from
    // the level.
    if (!LevelEvent("level_start", start))
    {
        return;
    }
    start.parameters["ship"] = shipTitle;
    Platform::Analytics::Instance().Report(std::move(start));
    const Data::PlayerSceneStatDataController& stats = Data::PlayerSceneStatDataController::Instance();
    Platform::AnalyticsEvent game;
    // Built by hand instead of through LevelEvent, because it describes the player's totals and
    // not a level.
    game.kind = "game_start";
    game.parameters["total_stars"] = static_cast<long long>(stats.TotalStars());
    game.parameters["total_score"] = static_cast<long long>(stats.TotalScore());
    Platform::Analytics::Instance().Report(std::move(game));
}

void MissionAnalytics::ReportComplete(int score, int stars)
{
    Platform::AnalyticsEvent complete;
    if (!LevelEvent("level_complete", complete))
    {
        return;
    }
    // The casts fix the number type handed over: long long for counts, double for the difficulty.
    complete.parameters["score"] = static_cast<long long>(score);
    complete.parameters["stars"] = static_cast<long long>(stars);
    Platform::Analytics::Instance().Report(std::move(complete));
}

void MissionAnalytics::ReportFail()
{
    Platform::AnalyticsEvent fail;
    if (LevelEvent("level_fail", fail))
    {
        Platform::Analytics::Instance().Report(std::move(fail));
    }
}

} // namespace Varnel
