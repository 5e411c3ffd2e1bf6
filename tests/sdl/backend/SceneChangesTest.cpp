/*
 * Checks how the changed part of a picture is worked out, without drawing anything. ScreenBox
 * turns a mesh's bounds into a pixel region, and SceneChanges compares the meshes added in one
 * frame with those of the frame before. The object carries that memory from frame to frame, so a
 * frame must run as BeginFrame, Add for its meshes, then EndFrame, which returns the region to
 * draw again.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/backend/sdl/GlRegion.h"
#include "engine/backend/sdl/SceneChanges.h"

using Engine::GlRegion;
using Engine::SceneChanges;

namespace
{

const GlRegion Picture{0, 0, 400, 400};
// Half of 90 degrees has a tangent of 1, so a point x at depth d lands on column 200 + 200 * x / d
// of the 400.
const glm::mat4 Projection = glm::perspective(glm::radians(90.0f), 1.0f, 0.3f, 100.0f);
const glm::vec3 Low{-1.0f, -1.0f, -1.0f};
const glm::vec3 High{1.0f, 1.0f, 1.0f};

bool Holds(const GlRegion& outer, const GlRegion& inner)
{
    return GlRegion::Intersection(outer, inner) == inner;
}

TEST(SceneChangesTest, AMeshsBoxHoldsItsPixelsAndOnlyRoughlyThose)
{
    // A cube of side 2 ten units ahead spans 2 / 10 of the half-width either side of the centre.
    const glm::mat4 ahead = glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -10.0f});
    const GlRegion box = SceneChanges::ScreenBox(Low, High, ahead, Projection, 0.0f, Picture);
    EXPECT_TRUE(Holds(box, {180, 180, 40, 40})) << "its front face, 180..220";
    // The front corners are 9 units away: 200 / 9 = 22.2 either side, about 45 wide, so 60 leaves
    // room for a margin.
    EXPECT_LT(box.width, 60) << "no wider than its nearest corners reach";

    const GlRegion bent = SceneChanges::ScreenBox(Low, High, ahead, Projection, 0.01f, Picture);
    EXPECT_TRUE(Holds(bent, box)) << "a bent world may move it: the box widens";
    EXPECT_GT(bent.width, box.width);

    // The cube's left side at its far end is x 29 at depth 11, or 2.6 half-widths, well beyond the
    // edge at 1.
    const glm::mat4 aside = glm::translate(glm::mat4(1.0f), {30.0f, 0.0f, -10.0f});
    EXPECT_TRUE(SceneChanges::ScreenBox(Low, High, aside, Projection, 0.0f, Picture).Empty())
        << "out of the view: nothing";

    // Depths run from -0.5 to 1.5, and corners behind the eye have no usable projection.
    const glm::mat4 astride = glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.5f});
    EXPECT_EQ(SceneChanges::ScreenBox(Low, High, astride, Projection, 0.0f, Picture), Picture)
        << "reaching behind the eye it may cover anything";
}

TEST(SceneChangesTest, OnlyTheMeshesThatDifferAtTheirPlaceAreRedrawn)
{
    // Wider than Picture, so a result of the whole window cannot be mistaken for the picture.
    const GlRegion window{0, 0, 500, 400};
    SceneChanges changes;
    SceneChanges::FrameState state;
    const SceneChanges::DrawnMesh still{nullptr, 1, nullptr, glm::vec4(1.0f), 0.0f, false, glm::mat4(1.0f)};
    SceneChanges::DrawnMesh moving = still;
    const auto frame = [&](const SceneChanges::DrawnMesh& second, const GlRegion& secondBox, bool comparable = true)
    {
        changes.BeginFrame();
        changes.Add(still, {10, 10, 20, 20});
        changes.Add(second, secondBox);
        return changes.EndFrame(state, comparable, window, Picture);
    };
    EXPECT_EQ(frame(moving, {100, 100, 20, 20}), window) << "the first frame has nothing to compare with";
    EXPECT_EQ(frame(moving, {100, 100, 20, 20}), GlRegion{}) << "the same meshes in the same places";
    moving.model = glm::translate(glm::mat4(1.0f), {1.0f, 0.0f, 0.0f});
    // Columns 100..120 and 110..130 join into 100..130.
    EXPECT_EQ(frame(moving, {110, 100, 20, 20}), (GlRegion{100, 100, 30, 20})) << "where it was and where it is";
    moving.color = glm::vec4(0.5f);
    EXPECT_EQ(frame(moving, {110, 100, 20, 20}), (GlRegion{110, 100, 20, 20})) << "a new colour where it is";
    state.fog = true;
    EXPECT_EQ(frame(moving, {110, 100, 20, 20}), window) << "fog changes every pixel";
    EXPECT_EQ(frame(moving, {110, 100, 20, 20}, false), window) << "a frame that cannot be compared";

    changes.BeginFrame();
    changes.Add(still, {10, 10, 20, 20});
    EXPECT_EQ(changes.EndFrame(state, true, window, Picture), (GlRegion{110, 100, 20, 20}))
        << "a mesh gone leaves its box to draw again";
}

} // namespace
