// The mission as the player sees it, rendered by the real backend offscreen: the HUD
// over the world while flying, and the level-completed panel after the gate.
#include <gtest/gtest.h>

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "sdl/PngPicture.h"
#include "sdl/mission/RenderedMissionFixture.h"

namespace VarnelTest
{
namespace
{

using Shot = PngPicture;

class MissionScreenshotTest : public RenderedMissionFixture
{
};

bool IsDark(Rgb c)
{
    return c.r + c.g + c.b < 60;
}
bool IsBright(Rgb c)
{
    return c.r + c.g + c.b > 600;
}

TEST_F(MissionScreenshotTest, TheHudShowsOverTheWorldAndTheCompletedPanelAfterTheGate)
{
    Varnel::AutopilotRun bot(0, 0);
    int flying = 0;
    for (int i = 0; i < 60 * 120 && flying < 240; ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
        flying = std::strcmp(bot.PhaseName(), "flying") == 0 ? flying + 1 : 0;
    }
    ASSERT_EQ(flying, 240) << "the bot never took off";
    {
        const Shot hud(Capture("mission-hud"));
        ASSERT_TRUE(hud.Loaded());
        const int w = hud.Width();
        const int h = hud.Height();
        // The world fills the view: hardly anything is left black.
        EXPECT_LT(hud.Share(0, 0, w, h, IsDark), 0.05);
        // The pause button sits in the top-right corner.
        EXPECT_GT(hud.Share(w * 3 / 4, 0, w, h / 8, [](Rgb c) { return c.b > 150 && c.r < 100; }), 0.1);
        // The objective line is drawn near the top centre, over the sky, in amber while open.
        const auto isAmber = [](Rgb c) { return c.r > 200 && c.g > 140 && c.g < 210 && c.b < 120; };
        EXPECT_GT(hud.Share(w / 4, 0, w * 3 / 4, h / 8, isAmber), 0.002);
    }

    for (int i = 0; i < 60 * 600 && !bot.Done(); ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
    }
    ASSERT_TRUE(bot.Done());
    ASSERT_TRUE(bot.GetResult().won);
    Frames(120); // the panel counts stars and score up in real time
    const Shot done(Capture("level-completed"));
    ASSERT_TRUE(done.Loaded());
    const int w = done.Width();
    const int h = done.Height();
    // The title and the score in white, the three stars in yellow across the upper middle.
    EXPECT_GT(done.Share(0, h / 5, w, h / 4, IsBright), 0.02);
    const auto isStar = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 80; };
    for (int third = 0; third < 3; ++third)
    {
        EXPECT_GT(done.Share(w / 4 + third * w / 6, h * 28 / 100, w / 4 + (third + 1) * w / 6, h * 36 / 100,
                             isStar),
                  0.1)
            << "star " << third + 1;
    }
}

TEST_F(MissionScreenshotTest, ADestroyedJetGetsTheReviveOfferAndRunningOutOfTimeShowsTheFailedPanel)
{
    Varnel::AutopilotRun bot(0, 0);
    int flying = 0;
    for (int i = 0; i < 60 * 120 && flying < 60; ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
        flying = std::strcmp(bot.PhaseName(), "flying") == 0 ? flying + 1 : 0;
    }
    ASSERT_EQ(flying, 60) << "the bot never took off";
    Varnel::Player::Instance()->Health()->TakeDamage(1.0f, true, true);
    Frames(30);
    const auto isMeterYellow = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 80; };
    const auto isButtonBlue = [](Rgb c) { return c.b > 150 && c.r < 100; };
    {
        const Shot offer(Capture("revive-offer"));
        ASSERT_TRUE(offer.Loaded());
        const int w = offer.Width();
        const int h = offer.Height();
        // The countdown bar above the repair button, both in the middle of the screen.
        EXPECT_GT(offer.Count(w / 6, h * 35 / 100, w * 5 / 6, h * 39 / 100, isMeterYellow), 100);
        EXPECT_GT(offer.Share(w / 4, h * 45 / 100, w * 3 / 4, h * 55 / 100, isButtonBlue), 0.5);
        // The repair price is written on the button (it was once left blank).
        EXPECT_GT(offer.Count(w / 4, h * 45 / 100, w * 3 / 4, h * 55 / 100, IsBright), 150);
    }
    Frames(60 * 5 + 30); // real time runs out while the game stands paused
    const Shot failed(Capture("mission-failed"));
    ASSERT_TRUE(failed.Loaded());
    const int w = failed.Width();
    const int h = failed.Height();
    EXPECT_EQ(failed.Count(w / 6, h * 35 / 100, w * 5 / 6, h * 39 / 100, isMeterYellow), 0)
        << "the offer is gone";
    EXPECT_GT(failed.Share(w / 4, h * 46 / 100, w * 3 / 4, h * 54 / 100, isButtonBlue), 0.5) << "RETRY";
    EXPECT_GT(failed.Share(0, h * 32 / 100, w, h * 36 / 100, IsBright), 0.01) << "MISSION FAILED";
}

} // namespace
} // namespace VarnelTest
