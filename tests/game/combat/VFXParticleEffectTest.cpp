/*
 * Checks that a visual effect starts in each of its play modes and ends by itself or after a
 * requested delay. Each test builds an effect on its own object, plays it and runs frames to just
 * before and just after the expected stop.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/VFXParticleEffect.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::GameObject;
using Varnel::Combat::VFXParticleEffect;
using PlayMode = VFXParticleEffect::PlayMode;

class VFXParticleEffectTest : public VarnelTest::EngineFixture
{
protected:
    VFXParticleEffect& MakeEffect(PlayMode mode)
    {
        GameObject* object = GameObject::Create("Blast");
        // The particle system must not start on its own, or IsPlaying would say nothing about what
        // Play did.
        auto& particles = object->AddConfigured<Engine::ParticleSystem>([](Engine::ParticleSystem& p)
                                                                        { p.main.playOnAwake = false; });
        return object->AddConfigured<VFXParticleEffect>(
            [&](VFXParticleEffect& e)
            {
                e.mainParticleSystem = &particles;
                e.playMode = mode;
            });
    }
};

// The modes differ in what they act on: the object, the particle system, or both. At the stop,
// only the modes that act on the object switch it off, but the particles cease in every mode.
TEST_F(VFXParticleEffectTest, APlayedEffectStopsItselfAfterItsDuration)
{
    struct Case
    {
        PlayMode mode;
        bool systemPlays; // the particle system is restarted directly
        bool offAtStop;   // the object is switched off at the stop
    };
    const Case cases[] = {
        {PlayMode::ActiveGO, false, true},
        {PlayMode::ParticleSystem, true, false},
        {PlayMode::Both, true, true},
    };
    for (const Case& c : cases)
    {
        VFXParticleEffect& effect = MakeEffect(c.mode);
        effect.Play({1.0f, 2.0f, 3.0f});
        EXPECT_EQ(effect.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
        EXPECT_TRUE(effect.isPlaying);
        EXPECT_EQ(effect.mainParticleSystem->IsPlaying(), c.systemPlays) << static_cast<int>(c.mode);
        Frames(119);
        EXPECT_TRUE(effect.isPlaying) << "2 s by default";
        // 119 frames are 1.98 s and 122 are 2.03 s, so the stop has to fall at the default two
        // seconds.
        Frames(3);
        EXPECT_FALSE(effect.isPlaying);
        EXPECT_EQ(effect.GetGameObject().ActiveSelf(), !c.offAtStop) << static_cast<int>(c.mode);
        EXPECT_FALSE(effect.mainParticleSystem->IsEmitting());
    }
}

TEST_F(VFXParticleEffectTest, AStopCanBeDelayedAndStoppingAStoppedEffectDoesNothing)
{
    VFXParticleEffect& effect = MakeEffect(PlayMode::ParticleSystem);
    // Far longer than the test runs, so only the delayed Stop can end the effect.
    effect.particleEffectDuration = 10.0f;
    effect.Stop();
    EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
    effect.Play();
    effect.Stop(0.5f);
    // The delay of 0.5 s is 30 frames: after 25 the effect still plays, after 35 it has ended.
    Frames(25);
    EXPECT_TRUE(effect.isPlaying);
    Frames(10);
    EXPECT_FALSE(effect.isPlaying);
}

} // namespace
