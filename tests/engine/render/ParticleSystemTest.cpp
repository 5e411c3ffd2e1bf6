/*
 * Checks how many particles a system holds over game time and where they are, through emission,
 * stopping, pausing, deactivation and the size limit. Make builds a system with a long lifetime,
 * so the counts equal what was emitted unless a test shortens it. Most tests then run frames of a
 * known length, by default a sixtieth of a second, and compare the count with rate times time. The
 * last two emit by hand instead, so that each particle's start values and position can be
 * predicted.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

class ParticleSystemTest : public VarnelTest::EngineFixture
{
protected:
    template <typename Configure> ParticleSystem& Make(Configure&& configure)
    {
        GameObject* object = GameObject::Create("Effect");
        return object->AddConfigured<ParticleSystem>(
            [&](ParticleSystem& system)
            {
                // Set before configure runs, so a test can still replace it with a shorter
                // lifetime. In the reverse order the tests about dying particles would lose their
                // setting.
                system.main.startLifetime = 100.0f; // nothing dies unless a test says so
                configure(system);
            });
    }
};

TEST_F(ParticleSystemTest, EmitsRateTimesElapsedGameTime)
{
    struct Case
    {
        float rate;
        int frames;
        double frameSeconds;
        int expected;
    };
    // The expected count is rate * frames * seconds, rounded down: 59 frames at rate 10 come to
    // 9.83 and give 9. At rate 10 a frame is worth only a sixth of a particle, so a remainder
    // dropped each frame would leave the count at 0.
    const Case cases[] = {
        {10.0f, 60, 1.0 / 60.0, 10}, // fractions carried over frames add up exactly
        {10.0f, 59, 1.0 / 60.0, 9},  {30.0f, 30, 1.0 / 30.0, 30},
        {3.0f, 100, 1.0 / 100.0, 3}, {0.0f, 60, 1.0 / 60.0, 0},
    };
    for (const Case& c : cases)
    {
        ParticleSystem& system = Make([&](ParticleSystem& s) { s.emission.rateOverTime = c.rate; });
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(system.ParticleCount(), c.expected) << "rate " << c.rate << ", " << c.frames << " frames";
        // Each case ends by destroying its object and running a frame, so systems do not pile up
        // from case to case. The reference is not used after this.
        GameObject::Destroy(&system.GetGameObject());
        Frame();
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLiveParticlesFinishTheirLives)
{
    ParticleSystem& system = Make(
        [](ParticleSystem& s)
        {
            s.emission.rateOverTime = 10.0f;
            s.main.startLifetime = 0.5f;
        });
    // About five particles are due after half a second at rate 10. The check asks for at least 4,
    // which leaves room for one at the edge of its lifetime.
    Frames(30); // half a second
    const int live = system.ParticleCount();
    EXPECT_GE(live, 4);
    system.Stop();
    EXPECT_TRUE(system.IsPlaying()) << "still showing its particles";
    EXPECT_FALSE(system.IsEmitting());
    // Ten frames are about 0.17 s, less than the lifetime of 0.5 s: the oldest particles expire
    // and the youngest remain, so the count must fall without reaching 0. Thirty more frames take
    // the time since the stop to 0.67 s, past the life of the last one.
    Frames(10);
    EXPECT_GT(system.ParticleCount(), 0);
    EXPECT_LT(system.ParticleCount(), live);
    Frames(30);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    Frames(30);
    EXPECT_GE(system.ParticleCount(), 4);
    // With true the particles go at once instead of living out their time; no frame runs before
    // the count is checked.
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingEmitsUntilPlay)
{
    ParticleSystem& system = Make(
        [](ParticleSystem& s)
        {
            s.main.playOnAwake = false;
            s.emission.rateOverTime = 60.0f;
        });
    Frames(30);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
    // Exactly 30 must follow from half a second at rate 60. The half second spent waiting before
    // Play must not be made up for with a burst.
    system.Play();
    Frames(30);
    EXPECT_EQ(system.ParticleCount(), 30);
}

TEST_F(ParticleSystemTest, OneShotSystemStopsAfterItsDuration)
{
    ParticleSystem& system = Make(
        [](ParticleSystem& s)
        {
            s.main.loop = false;
            s.main.duration = 0.5f;
            s.main.startLifetime = 0.25f;
            s.emission.rateOverTime = 20.0f;
        });
    // Emission ends at 0.5 s, so this is already past the duration. The last particles live for
    // 0.25 s more, and the second run of frames leaves ample time for them to go.
    Frames(45); // 0.75 s
    EXPECT_FALSE(system.IsEmitting());
    Frames(60);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, PausedGameEmitsNothing)
{
    ParticleSystem& system = Make([](ParticleSystem& s) { s.emission.rateOverTime = 60.0f; });
    // Frames still run at scale 0, but game time stands still. The exact 60 after the scale
    // returns to 1 shows that the paused frames were not saved up either.
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(system.ParticleCount(), 0);
    Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_EQ(system.ParticleCount(), 60);
}

TEST_F(ParticleSystemTest, PoolNeverGrowsBeyondMaxParticles)
{
    ParticleSystem& system = Make(
        [](ParticleSystem& s)
        {
            s.main.maxParticles = 25;
            s.emission.rateOverTime = 600.0f;
        });
    // Half a second at rate 600 would make 300 particles, twelve times the limit. Emit is held to
    // the same limit, and the excess is dropped without an error.
    Frames(30);
    EXPECT_EQ(system.ParticleCount(), 25);
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 25);
    EXPECT_EQ(system.Particles().size(), 25u);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationPlaysAfresh)
{
    ParticleSystem& system = Make([](ParticleSystem& s) { s.emission.rateOverTime = 60.0f; });
    Frames(30);
    // Clearing happens inside SetActive, with no frame in between. The 30 frames spent inactive
    // add nothing, so 15 frames after the return give exactly 15 particles.
    system.GetGameObject().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    Frames(30);
    system.GetGameObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    Frames(15);
    EXPECT_EQ(system.ParticleCount(), 15);
}

TEST_F(ParticleSystemTest, ParticlesStartWithTheStartValuesAndMoveAtStartSpeed)
{
    ParticleSystem& system = Make(
        [](ParticleSystem& s)
        {
            s.main.playOnAwake = false;
            s.main.startColor = Color(0.2f, 0.4f, 0.6f, 0.8f);
            s.main.startSize = 3.0f;
            s.main.startSpeed = 4.0f;
            s.shape.shape = ParticleShape::Sphere;
            // A radius of 0 starts every particle at the emitter itself, so its distance after
            // half a second is speed times time, 4 * 0.5 = 2. Directions may differ, which is why
            // lengths are compared and not vectors.
            s.shape.radius = 0.0f;
        });
    // The emitter is moved before Emit, so the particles start at x 10.
    system.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    system.Emit(5);
    ASSERT_EQ(system.ParticleCount(), 5);
    system.Simulate(0.5f);
    for (int i = 0; i < 5; ++i)
    {
        const Particle& particle = system.Particles()[i];
        EXPECT_EQ(particle.color, Color(0.2f, 0.4f, 0.6f, 0.8f));
        EXPECT_FLOAT_EQ(particle.size, 3.0f);
        EXPECT_NEAR(glm::length(particle.velocity), 4.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(particle.position, glm::vec3(10.0f, 0.0f, 0.0f)), 2.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitterLocalOnesFollowIt)
{
    for (const auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local})
    {
        ParticleSystem& system = Make(
            [&](ParticleSystem& s)
            {
                s.main.playOnAwake = false;
                s.main.startSpeed = 0.0f;
                s.main.simulationSpace = space;
                s.shape.radius = 0.0f;
            });
        // The particle is emitted at the origin before the emitter moves. Speed is 0 and no frame
        // runs, so only the space setting can account for a difference afterwards.
        system.Emit(1);
        system.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
        // Stored positions are in the system's simulation space and need this matrix to be read as
        // world positions. The w of 1 makes its translation count, which is what carries a local
        // particle along to z 50.
        const glm::vec3 world =
            glm::vec3(system.SimulationToWorld() * glm::vec4(system.Particles()[0].position, 1.0f));
        EXPECT_NEAR(world.z, space == ParticleSimulationSpace::World ? 0.0f : 50.0f, 1e-4f);
        GameObject::Destroy(&system.GetGameObject());
        Frame();
    }
}

} // namespace
