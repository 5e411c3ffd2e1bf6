// The bot always comes back with a result, even when the mission it asked for never opens.
#include <gtest/gtest.h>

#include "ScenarioFixture.h"

namespace VarnelTest
{
namespace
{

class AutopilotLimitsTest : public ScenarioFixture
{
};

TEST_F(AutopilotLimitsTest, AMissionSceneThatNeverOpensEndsTheFlightUnwon)
{
    for (const std::string& path : Engine::SceneManager::RegisteredPaths())
    {
        if (path != "Scenes/Main Menu")
        {
            Engine::SceneManager::Register(path, [] {}); // loads, but nothing of a mission comes up
        }
    }
    Varnel::AutopilotRun probe(0, 0);
    const int frames =
        static_cast<int>((probe.readyTimeout * 2 + Varnel::GameManager::SceneLoadDelaySeconds + 2) * 60);
    const Varnel::AutopilotRun::Result result = Fly(0, 0, frames);
    EXPECT_FALSE(result.won);
}

} // namespace
} // namespace VarnelTest
