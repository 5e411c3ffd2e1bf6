// The side objectives as the player sees them at the phone's size: listed on the briefing,
// as compact lines under the main objective in flight, and ticked or crossed on the
// results. Each capture is checked where its rows are drawn.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Screen.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelManager.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/IObjective.h"
#include "sdl/PngPicture.h"
#include "sdl/mission/RenderedMissionFixture.h"

namespace VarnelTest
{
namespace
{

using Shot = PngPicture;

// The whole phone screen, so the layout is judged where it is authored.
class ObjectiveScreensScreenshotTest : public RenderedMissionFixture
{
protected:
    void SetUp() override
    {
        ScenarioFixture::SetUp();
        Engine::Screen::SetResolution(720, 1280, false);
        m_Backend = std::make_unique<Engine::SdlBackend>();
        ASSERT_TRUE(m_Backend->Open()) << "needs SDL_VIDEODRIVER=offscreen and Mesa";
    }

    // The level with two side objectives, one of them a time limit: the first of the
    // volcanic world.
    static int VolcanicScene() { return SceneIndexOf(Varnel::LevelSceneType::Volcanic); }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            Engine::Input::Update(1.0f / 60.0f);
            Frame();
        }
    }
};

bool IsBright(Rgb c)
{
    return c.r + c.g + c.b > 600;
}
bool IsGold(Rgb c)
{
    return c.r > 200 && c.g > 150 && c.b < 110;
}

TEST_F(ObjectiveScreensScreenshotTest, TheBriefingListsTheSideObjectivesUnderTheMainOne)
{
    Varnel::LevelManager* levels = Varnel::LevelManager::Instance();
    ASSERT_NE(levels, nullptr);
    levels->SetScene(levels->levelLibrary->GetScene(VolcanicScene()), 0);
    ASSERT_TRUE(Engine::SceneManager::LoadScene(levels->SceneToLoad()));
    Step(10);
    const Shot briefing(Capture("briefing-side-objectives"));
    ASSERT_TRUE(briefing.Loaded());
    const int w = briefing.Width();
    const int h = briefing.Height();
    // Two rows, each a gold star and a line of text, just below the middle; no third row.
    for (int row = 0; row < 3; ++row)
    {
        const int top = h / 2 + row * 44 - 20;
        const bool shown = row < 2;
        EXPECT_EQ(briefing.Count(70, top, 130, top + 40, IsGold) > 80, shown) << "bullet of row " << row + 1;
        EXPECT_EQ(briefing.Count(130, top, w - 80, top + 40, IsBright) > 150, shown)
            << "text of row " << row + 1;
    }
}

TEST_F(ObjectiveScreensScreenshotTest, TheHudShowsTheSideObjectivesAndTheResultsMarkThem)
{
    Varnel::AutopilotRun bot(VolcanicScene(), 0);
    int flying = 0;
    for (int i = 0; i < 60 * 120 && flying < 240; ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
        flying = std::strcmp(bot.PhaseName(), "flying") == 0 ? flying + 1 : 0;
    }
    ASSERT_EQ(flying, 240) << "the bot never took off";
    {
        const Shot hud(Capture("hud-side-objectives"));
        ASSERT_TRUE(hud.Loaded());
        const int w = hud.Width();
        // Two lines of text under the main objective, on their dark strips.
        for (int row = 0; row < 2; ++row)
        {
            const int top = 146 + row * 34;
            EXPECT_GT(hud.Count(w / 5, top, w * 4 / 5, top + 30, IsBright), 100) << "line " << row + 1;
        }
    }
    for (int i = 0; i < 60 * 600 && !bot.Done(); ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
    }
    ASSERT_TRUE(bot.Done());
    ASSERT_TRUE(bot.GetResult().won);
    Frames(120);
    const Shot done(Capture("results-side-objectives"));
    ASSERT_TRUE(done.Loaded());
    const int h = done.Height();
    const auto isGreen = [](Rgb c) { return c.g > 180 && c.r < 140 && c.b < 160; };
    const auto isRed = [](Rgb c) { return c.r > 200 && c.g < 130 && c.b < 120; };
    // A mark at the left of the main result and of each side result: green when met.
    const std::vector<Varnel::ObjectiveSystem::IObjective*> sides =
        Varnel::GameplayManager::Instance()->SideObjectives();
    ASSERT_EQ(sides.size(), 2u);
    for (int row = 0; row < 3; ++row)
    {
        const int centre = h / 2 - 65 + row * 45;
        const bool met = row == 0 || sides[static_cast<std::size_t>(row - 1)]->Met();
        const int green = done.Count(60, centre - 20, 100, centre + 20, isGreen);
        const int red = done.Count(60, centre - 20, 100, centre + 20, isRed);
        EXPECT_GT(met ? green : red, 60) << "mark of row " << row + 1;
        EXPECT_EQ(met ? red : green, 0) << "mark of row " << row + 1;
    }
}

} // namespace
} // namespace VarnelTest
