#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/autopilot/AutopilotRun.h"

namespace VarnelApp
{

// `--autopilot`: a bot flies the selected mission through the input layer. The frame
// loop calls Tick before each frame and stops once Done; then ResultLine is printed.
class Autopilot
{
public:
    Autopilot(int sceneIndex, int level, std::optional<Varnel::LevelType> missionType)
        : m_Run(sceneIndex, level, missionType)
    {
    }

    // headless: no backend starts the input frame, so the bot does.
    void Tick(double realDeltaSeconds, bool headless)
    {
        m_Run.Tick(static_cast<float>(realDeltaSeconds), headless);
    }
    bool Done() const { return m_Run.Done(); }
    std::string ResultLine() const { return m_Run.ResultJson(); }

private:
    Varnel::AutopilotRun m_Run;
};

// The bot for scene index `sceneIndex` of the catalogue at level `level` (0-based), flying
// `missionType`'s scene of that world when one is given ("Combat"...; empty: the level's own).
std::unique_ptr<Autopilot> StartAutopilot(int sceneIndex, int level, const std::string& missionType);

} // namespace VarnelApp
