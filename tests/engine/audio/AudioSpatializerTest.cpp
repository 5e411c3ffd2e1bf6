/*
 * Checks the arithmetic that turns a source position and a listener transform into an attenuation
 * and a pan, and the blend between that placed result and a flat one. The functions are called
 * directly and no sound is played. The engine fixture is there because the listener is the
 * transform of a real game object.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSpatializer.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

using AudioSpatializerTest = VarnelTest::EngineFixture;

TEST_F(AudioSpatializerTest, AttenuationIsFullInsideMinSilentFromMaxAndFallsContinuouslyBetween)
{
    struct Case
    {
        float distance, expected;
    };
    // min 10, max 100: (10/d - 0.1) / 0.9
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{10.0f, 1.0f}, Case{20.0f, 0.4444444f}, Case{50.0f, 0.1111111f},
          Case{99.999f, 0.0f}, Case{100.0f, 0.0f}, Case{1000.0f, 0.0f}})
    {
        EXPECT_NEAR(AudioSpatializer::Attenuation(c.distance, 10.0f, 100.0f), c.expected, 1e-4f)
            << c.distance;
    }
}

TEST_F(AudioSpatializerTest, PanIsTheSidewaysShareOfTheDirectionSeenFromTheListener)
{
    GameObject* ears = GameObject::Create("ears");
    ears->GetTransform().SetPosition({0, 0, 0});
    const Transform* listener = &ears->GetTransform();

    struct Case
    {
        glm::vec3 source;
        float pan;
    };
    // Front and back both give 0, since only the sideways part counts: for (10, 0, 10) it is 10 /
    // 14.14 = 0.707.
    for (const Case& c : {Case{{10, 0, 0}, 1.0f}, Case{{-10, 0, 0}, -1.0f}, Case{{0, 0, 10}, 0.0f},
                          Case{{0, 0, -10}, 0.0f}, Case{{10, 0, 10}, 0.7071068f}})
    {
        EXPECT_NEAR(AudioSpatializer::Compute(c.source, listener, 1.0f, 500.0f).pan, c.pan, 1e-5f);
    }

    // Turned to face +x, what was on the right is now straight ahead, and -z is on the right.
    ears->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(AudioSpatializer::Compute({10, 0, 0}, listener, 1.0f, 500.0f).pan, 0.0f, 1e-5f);
    EXPECT_NEAR(AudioSpatializer::Compute({0, 0, -10}, listener, 1.0f, 500.0f).pan, 1.0f, 1e-5f);
}

TEST_F(AudioSpatializerTest, WithoutAListenerASoundIsCentredAndUnattenuated)
{
    // 300 is far past the maximum of 100 and would be silent with a listener, so full level shows
    // that the null case skips the distance.
    const auto result = AudioSpatializer::Compute({300, 0, 0}, nullptr, 1.0f, 100.0f);
    EXPECT_FLOAT_EQ(result.attenuation, 1.0f);
    EXPECT_FLOAT_EQ(result.pan, 0.0f);
}

TEST_F(AudioSpatializerTest, BlendMixesTheFlatAndThePlacedSound)
{
    const AudioSpatializer::Result placed{0.2f, 1.0f};
    // Half way from flat to placed: attenuation 1 + (0.2 - 1) x 0.5 = 0.6, and pan half way from
    // -1 to 1 is 0. A blend of 0 ignores the placed result.
    const auto half = AudioSpatializer::Blend(placed, -1.0f, 0.5f);
    EXPECT_FLOAT_EQ(half.attenuation, 0.6f);
    EXPECT_FLOAT_EQ(half.pan, 0.0f);
    const auto flat = AudioSpatializer::Blend(placed, 0.3f, 0.0f);
    EXPECT_FLOAT_EQ(flat.attenuation, 1.0f);
    EXPECT_FLOAT_EQ(flat.pan, 0.3f);
}

} // namespace
