#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/player/PlayerHealth.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

using Varnel::Audio::AudioClipName;

// Records the sounds instead of playing them.
class RecordingHealth : public Varnel::PlayerHealth
{
public:
    std::vector<AudioClipName> played;

protected:
    void PlayClip(AudioClipName clip) override { played.push_back(clip); }
};

class PlayerHealthTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Health = &Engine::GameObject::Create("Jet")->AddComponent<RecordingHealth>();
        Frame(); // start: both pools full at 100
    }
    RecordingHealth* m_Health = nullptr;
};

TEST_F(PlayerHealthTest, TheShieldTakesHitsFirstAndTheRestGoesToHealth)
{
    struct Case
    {
        float shield;
        float damage;
        float shieldAfter;
        float healthAfter;
        bool depletedSound;
    };
    for (const Case& c :
         {Case{100, 12, 88, 100, false}, Case{100, 6, 94, 100, false}, Case{5, 12, 0, 93, true}})
    {
        m_Health->SetHealth(100.0f);
        m_Health->SetShield(c.shield);
        m_Health->played.clear();
        m_Health->TakeDamage(c.damage / 100.0f, true, false);
        EXPECT_FLOAT_EQ(m_Health->Shield(), c.shieldAfter) << "shield " << c.shield << ", hit " << c.damage;
        EXPECT_FLOAT_EQ(m_Health->Health(), c.healthAfter) << "shield " << c.shield << ", hit " << c.damage;
        const bool depleted =
            !m_Health->played.empty() && m_Health->played[0] == AudioClipName::PlayerShieldDepleted;
        EXPECT_EQ(depleted, c.depletedSound);
    }
}

TEST_F(PlayerHealthTest, TheLowHealthWarningPlaysOncePerChangeThatCrossesAThreshold)
{
    struct Case
    {
        float from;
        float to;
        int warnings;
    };
    for (const Case& c : {Case{80, 20, 1}, Case{80, 70, 1}, Case{70, 60, 0}, Case{30, 25, 1}})
    {
        m_Health->SetHealth(c.from);
        m_Health->played.clear();
        m_Health->SetHealth(c.to);
        EXPECT_EQ(
            std::count(m_Health->played.begin(), m_Health->played.end(), AudioClipName::PlayerHealthLow),
            c.warnings)
            << c.from << " -> " << c.to;
    }
}

TEST_F(PlayerHealthTest, DeathIsRaisedOnEveryBlowAtZeroAndAReviveRefillsBothPools)
{
    int deaths = 0;
    std::vector<std::pair<float, float>> health;
    m_Health->OnPlayerDeath.Add([&deaths] { ++deaths; });
    m_Health->OnPlayerHealthUpdated.Add([&health](float value, float full)
                                        { health.emplace_back(value, full); });
    m_Health->SetShield(0.0f);
    m_Health->TakeDamage(150.0f, false, false);
    m_Health->TakeDamage(10.0f, false, false);
    EXPECT_EQ(m_Health->Health(), 0.0f);
    EXPECT_EQ(deaths, 2);
    m_Health->HandleOnGameRevive();
    EXPECT_EQ(health.back(), std::make_pair(100.0f, 100.0f));
    EXPECT_EQ(m_Health->Shield(), 100.0f);
}

TEST_F(PlayerHealthTest, TheShieldRecoversEnergyTimesHalfEachSecondAndSoundsOnceWhenFull)
{
    m_Health->recoveryAmount = 10.0f;
    m_Health->SetShield(88.0f);
    m_Health->played.clear();
    Frames(60 * 4);
    EXPECT_FLOAT_EQ(m_Health->Shield(), 100.0f);
    EXPECT_EQ(std::count(m_Health->played.begin(), m_Health->played.end(), AudioClipName::PlayerShieldFull),
              1);
}

} // namespace
} // namespace VarnelTest
