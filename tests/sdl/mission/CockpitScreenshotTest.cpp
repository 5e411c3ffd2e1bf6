// The cockpit as the player sees it in flight: the meter strip along the bottom edge,
// and the cracked windscreen over the whole view after a hit.
#include <gtest/gtest.h>

#include <cstring>

#include "content/scenes/CockpitBuild.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/ShowDamagedWindscreen.h"
#include "sdl/PngPicture.h"
#include "sdl/mission/RenderedMissionFixture.h"

namespace VarnelTest
{
namespace
{

class CockpitScreenshotTest : public RenderedMissionFixture
{
};

bool IsHullGreen(Rgb c)
{
    return c.g > 170 && c.r < 140 && c.b < 170;
}
bool IsShieldBlue(Rgb c)
{
    return c.b > 200 && c.g > 140 && c.r < 120;
}
bool IsWhitish(Rgb c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}

TEST_F(CockpitScreenshotTest, TheStripShowsFullMetersAndAHitCracksTheWindscreen)
{
    Varnel::AutopilotRun bot(0, 0);
    int flying = 0;
    for (int i = 0; i < 60 * 120 && flying < 120; ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
        flying = std::strcmp(bot.PhaseName(), "flying") == 0 ? flying + 1 : 0;
    }
    ASSERT_EQ(flying, 120) << "the bot never took off";
    Varnel::Player* player = Varnel::Player::Instance();
    ASSERT_NE(player, nullptr);
    if (!Engine::GameObject::Find("Cockpit"))
    {
        Engine::GameObject* canvas = Engine::GameObject::Find("Mission Canvas");
        ASSERT_NE(canvas, nullptr);
        Varnel::Content::BuildCockpit(*canvas, player->GetGameObject());
    }
    Varnel::PlayerHealth* health = player->Health();
    auto* windscreen = Engine::GameObject::FindObjectOfType<Varnel::ShowDamagedWindscreen>();
    ASSERT_NE(windscreen, nullptr);
    Frame(); // the new displays start
    for (int i = 0; i < 120 && !windscreen->done; ++i)
    {
        Frame();
    }
    health->HandleOnGameRevive();

    const PngPicture whole(Capture("cockpit"));
    ASSERT_TRUE(whole.Loaded());
    const int w = whole.Width();
    const int h = whole.Height();
    // The hull meter on the left half of the strip, the shield on the right half.
    EXPECT_GT(whole.Count(0, h * 88 / 100, w / 2, h, IsHullGreen), 200);
    EXPECT_GT(whole.Count(w / 2, h * 88 / 100, w, h, IsShieldBlue), 200);
    EXPECT_LT(whole.Count(0, 0, w, h * 85 / 100, IsHullGreen), 200) << "the strip stays at the bottom";
    const int glassBefore = whole.Count(w / 2, h / 8, w, h / 2, IsWhitish);

    health->SetShield(0.0f);
    health->TakeDamage(40.0f, false, false);
    Frame();
    const PngPicture cracked(Capture("cockpit-cracked"));
    ASSERT_TRUE(cracked.Loaded());
    // Crack lines around the point of impact, upper right.
    EXPECT_GT(cracked.Count(w / 2, h / 8, w, h / 2, IsWhitish), glassBefore + 300);
}

} // namespace
} // namespace VarnelTest
