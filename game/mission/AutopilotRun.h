#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Varnel
{

// A bot that plays one mission as a player would: it selects the scene and level, starts
// the mission, taps the briefing away and steers with pan gestures around the obstacles
// it sees ahead, acting only through raw touches fed to the engine's input. Call Tick
// once per frame before the frame runs.
class AutopilotRun
{
public:
    struct Result
    {
        std::string scene;
        int level = 0;
        std::string type;
        bool won = false;
        int stars = 0;
        int score = 0;
        int penalties = 0;
        int distance = 0;
        double gameSeconds = 0.0;
        std::uint64_t frames = 0;
    };

    AutopilotRun(int sceneIndex, int level);

    // Feeds this frame's touches; with driveInputFrame it also starts the input frame
    // (headless runs, where no backend does).
    void Tick(float realDeltaSeconds, bool driveInputFrame);
    bool Done() const { return m_Phase == Phase::Done; }
    // "ready", "loading", "briefing", "flying" or "done", for progress lines.
    const char* PhaseName() const;
    const Result& GetResult() const { return m_Result; }
    // One JSON line: scene, level, type, won, stars, score, penalties, distance, game_seconds, frames.
    std::string ResultJson() const;

    // Real seconds to wait for the save before flying without it (and, past the load's fixed
    // wait, for the mission to open); game seconds of flight before giving up.
    double readyTimeout = 15.0;
    double flightLimit = 900.0;

private:
    enum class Phase
    {
        WaitReady,
        WaitMission,
        Briefing,
        Fly,
        Done
    };
    void SelectAndLoad();
    void WaitMission();
    void PressBriefing();
    void Fly();
    void Finish(bool won);
    glm::vec2 ChooseTarget(const glm::vec3& jet) const;
    void Steer(const glm::vec3& jet, glm::vec2 target);

    Phase m_Phase = Phase::WaitReady;
    int m_SceneIndex;
    int m_Level;
    double m_Waited = 0.0;
    bool m_Loading = false;
    bool m_Pressed = false;
    bool m_Touching = false;
    bool m_Completed = false;
    glm::vec2 m_Finger{0.0f};
    double m_FlightStart = 0.0;
    std::uint64_t m_StartFrame = 0;
    Result m_Result;
};

} // namespace Varnel
