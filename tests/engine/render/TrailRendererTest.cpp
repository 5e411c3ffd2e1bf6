/*
 * Checks when a trail records points, when they expire and when they are cleared. Make sets a
 * trail time of 0.5 s and a spacing of 1 unit, and Fly moves the object and runs a frame for each
 * step, so the number of points follows from distance and frame count.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

class TrailRendererTest : public VarnelTest::EngineFixture
{
protected:
    TrailRenderer& Make()
    {
        return GameObject::Create("Missile")->AddConfigured<TrailRenderer>(
            [](TrailRenderer& trail)
            {
                trail.time = 0.5f;
                trail.minVertexDistance = 1.0f;
            });
    }
    // One frame with the object moved `step` along z first.
    static void Fly(TrailRenderer& trail, float step, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The move comes before the frame, so that frame already sees the new position.
            trail.GetTransform().Translate({0.0f, 0.0f, step});
            Frame();
        }
    }
};

TEST_F(TrailRendererTest, RecordsPointsAtLeastMinVertexDistanceApart)
{
    TrailRenderer& trail = Make();
    // Three points fit a first one at z 0.25 and others at 1.25 and 2.25; the next would be due at
    // 3.25, but the flight ends at 3.
    Fly(trail, 0.25f, 12); // 3 units in quarter steps
    ASSERT_EQ(trail.Points().size(), 3u);
    EXPECT_FLOAT_EQ(trail.Points()[1].position.z - trail.Points()[0].position.z, 1.0f);
}

TEST_F(TrailRendererTest, PointsExpireAfterTheTrailTime)
{
    TrailRenderer& trail = Make();
    Fly(trail, 2.0f, 60); // one second: only the last half second stays
    // Every step of 2 units is long enough for a point, so half a second at 60 frames holds about
    // 30. The range allows one more or less at the expiry edge.
    EXPECT_GE(trail.Points().size(), 29u);
    EXPECT_LE(trail.Points().size(), 31u);
    // Forty frames on the spot last 0.67 s, longer than the trail time, so all points from the
    // flight have expired.
    Fly(trail, 0.0f, 40);
    EXPECT_LE(trail.Points().size(), 1u) << "only where it now hovers";
}

TEST_F(TrailRendererTest, NotEmittingStopsRecordingAndDisablingClears)
{
    TrailRenderer& trail = Make();
    Fly(trail, 2.0f, 5);
    trail.emitting = false;
    Fly(trail, 2.0f, 5);
    // The five points come from the first flight. All ten frames together take about 0.17 s, so
    // none has expired yet.
    EXPECT_EQ(trail.Points().size(), 5u);
    trail.GetGameObject().SetActive(false);
    EXPECT_TRUE(trail.Points().empty());
}

} // namespace
