/*
 * Ticks the bot without any game scene and expects it to finish by itself, unwon.
 */
#include <gtest/gtest.h>

#include "app/autopilot/AutopilotRun.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

class AutopilotRunTest : public EngineFixture
{
};

TEST_F(AutopilotRunTest, WithNoGameSceneTheBotGivesUpOnceItsWaitIsOver)
{
    Varnel::AutopilotRun bot(0, 0);
    // Allows one second more than the bot's own wait, at 60 frames a second.
    const int frames = static_cast<int>((bot.readyTimeout + 1.0) * 60.0);
    for (int i = 0; i < frames && !bot.Done(); ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
    }
    ASSERT_TRUE(bot.Done()) << "still " << bot.PhaseName();
    EXPECT_FALSE(bot.GetResult().won);
}

} // namespace
} // namespace VarnelTest
