#pragma once

#include <string>

namespace Varnel
{

// The mission's reports to the analytics service, each named "{scene} - {level number}" and
// carrying the scene, its difficulty and the mission type. Without a level manager (a mission
// scene started on its own) nothing is reported.
class MissionAnalytics
{
public:
    // Level start with the ship flown, then game start with the player's lifetime stars and score.
    static void ReportStart(const std::string& shipTitle);
    static void ReportComplete(int score, int stars);
    static void ReportFail();
};

} // namespace Varnel
