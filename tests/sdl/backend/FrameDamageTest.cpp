/*
 * Checks the rectangle arithmetic of GlRegion and the record of changed regions that FrameDamage
 * builds on it. Each frame pushes the region it changed together with the window, and
 * ToRedraw(age) joins the regions of the last `age` frames, which is what a back buffer that old
 * lacks. When the history cannot answer, the whole window is returned.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/FrameDamage.h"
#include "engine/backend/sdl/GlRegion.h"

using Engine::FrameDamage;
using Engine::GlRegion;

namespace
{

// Regions are x, y, width, height. Jet and Label lie apart, so their union is larger than either.
const GlRegion Window{0, 0, 400, 300};
const GlRegion Jet{100, 100, 50, 40};
const GlRegion Label{20, 250, 80, 30};

TEST(GlRegionTest, UnionAndIntersectionOfRegions)
{
    struct Case
    {
        GlRegion a;
        GlRegion b;
        GlRegion united;
        GlRegion common;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {20, 0, 5, 5}, {0, 0, 25, 10}, {}},      // apart: nothing in common
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {0, 0, 15, 10}, {}},      // touching edges share no pixel
        {{}, {3, 4, 5, 6}, {3, 4, 5, 6}, {}},                     // an empty one adds nothing
        {{2, 2, 0, 9}, {}, {}, {}},                               // nor does one of no width
        {{-5, -5, 20, 20}, {0, 0, 10, 10}, {-5, -5, 20, 20}, {0, 0, 10, 10}},
    };
    for (const Case& c : cases)
    {
        // Union is tried both ways round because an empty operand must be ignored on either side.
        EXPECT_EQ(GlRegion::Union(c.a, c.b), c.united);
        EXPECT_EQ(GlRegion::Union(c.b, c.a), c.united);
        EXPECT_EQ(GlRegion::Intersection(c.a, c.b), c.common);
    }
}

TEST(FrameDamageTest, AKeptBackBufferIsBroughtUpToDateWithTheChangesSinceItsFrame)
{
    FrameDamage damage;
    EXPECT_EQ(damage.ToRedraw(1), GlRegion{}) << "nothing pushed yet: an empty window";
    damage.Push(Window, Window);
    EXPECT_EQ(damage.ToRedraw(1), Window) << "the first frame has nothing drawn before it";
    damage.Push(Jet, Window);
    EXPECT_EQ(damage.ToRedraw(1), Jet);
    EXPECT_EQ(damage.ToRedraw(2), Window) << "two frames back is before the first whole one";
    damage.Push(Label, Window);
    EXPECT_EQ(damage.ToRedraw(1), Label);
    // Covers x 20 to 150 and y 100 to 280, that is {20, 100, 130, 180}, including the gap between
    // the two.
    EXPECT_EQ(damage.ToRedraw(2), GlRegion::Union(Jet, Label));
    EXPECT_EQ(damage.ToRedraw(0), Window) << "a buffer of unknown age is drawn whole";
    damage.Push({}, Window);
    EXPECT_EQ(damage.ToRedraw(1), GlRegion{}) << "a frame that changed nothing draws nothing";
    EXPECT_EQ(damage.ToRedraw(2), Label);
    // Pushes Label out of the history: the last MaxAge frames are then all empty, and one frame
    // further back is no longer known.
    for (int i = 0; i < FrameDamage::MaxAge; ++i)
    {
        damage.Push({}, Window);
    }
    EXPECT_EQ(damage.ToRedraw(FrameDamage::MaxAge), GlRegion{});
    EXPECT_EQ(damage.ToRedraw(FrameDamage::MaxAge + 1), Window) << "older than what is kept";
}

TEST(FrameDamageTest, AnInvalidatedBufferOrANewWindowSizeIsDrawnWholeOnce)
{
    FrameDamage damage;
    damage.Push(Window, Window);
    damage.Push(Jet, Window);
    damage.Invalidate();
    // The invalidation is spent on this push: the frame counts as the whole window although only
    // Jet changed, and the next push is partial again.
    damage.Push(Jet, Window);
    EXPECT_EQ(damage.ToRedraw(1), Window);
    damage.Push(Label, Window);
    EXPECT_EQ(damage.ToRedraw(1), Label);

    const GlRegion wider{0, 0, 500, 300};
    damage.Push(Jet, wider);
    EXPECT_EQ(damage.ToRedraw(1), wider) << "the regions kept were of the old size";
    // The region would end at x 550 and y 350; cut at 500 and 300, it keeps 50 by 50.
    damage.Push({450, 250, 100, 100}, wider);
    EXPECT_EQ(damage.ToRedraw(1), (GlRegion{450, 250, 50, 50})) << "a change reaches no further than the window";
}

} // namespace
