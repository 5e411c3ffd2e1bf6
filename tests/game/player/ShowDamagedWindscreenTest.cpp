/*
 * Follows the crack image that flashes on the windscreen when the jet's health is updated below
 * full. Tests change the health, which shows the crack at once, then advance time in 2 ms frames
 * and read the image's opacity, its enabled state and the windscreen's done flag. The fade moves
 * in steps of 0.15 every tenth of a second.
 */
#include <gtest/gtest.h>

#include "CockpitFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/player/ShowDamagedWindscreen.h"

namespace VarnelTest
{
namespace
{

using Varnel::ShowDamagedWindscreen;

class ShowDamagedWindscreenTest : public CockpitFixture
{
protected:
    void SetUp() override
    {
        CockpitFixture::SetUp();
        Engine::GameObject* holder = Engine::GameObject::Create("Windscreen");
        m_Crack = &Engine::GameObject::Create("Crack", holder)->AddComponent<Engine::Image>();
        // The crack starts hidden, so a test that finds it enabled knows a health update showed
        // it.
        m_Crack->SetEnabled(false);
        m_Windscreen = &holder->AddConfigured<ShowDamagedWindscreen>([this](ShowDamagedWindscreen& w)
                                                                     { w.brokenWindscreen = m_Crack; });
        Frame();
    }
    // Short frames, so that each 0.1 s wait overshoots by at most 2 ms.
    static void Advance(double seconds) { Frames(static_cast<int>(seconds * 500.0 + 0.5), 1.0 / 500.0); }

    Engine::Image* m_Crack = nullptr;
    ShowDamagedWindscreen* m_Windscreen = nullptr;
};

TEST_F(ShowDamagedWindscreenTest, DamageFlashesTheCrackWhichFadesOutInAboutSevenTenthsOfASecond)
{
    m_Health->SetHealth(88.0f);
    EXPECT_TRUE(m_Crack->Enabled());
    EXPECT_FALSE(m_Windscreen->done);
    EXPECT_FLOAT_EQ(m_Crack->color.a, 0.85f); // the first step comes at once
    Advance(0.35);
    // Three more steps have passed, at 0.1, 0.2 and 0.3 s: 0.85 - 3 x 0.15 = 0.4.
    EXPECT_NEAR(m_Crack->color.a, 0.4f, 1e-4f);
    Advance(0.3);
    EXPECT_TRUE(m_Crack->Enabled()) << "still fading at 0.65 s";
    Advance(0.1);
    EXPECT_FALSE(m_Crack->Enabled()) << "hidden by 0.75 s";
    EXPECT_TRUE(m_Windscreen->done);
}

TEST_F(ShowDamagedWindscreenTest, UpdatesAtFullHealthShowNothingAndEveryUpdateBelowFullFlashesAgain)
{
    m_Health->SetHealth(100.0f); // a revive to full
    EXPECT_FALSE(m_Crack->Enabled());
    EXPECT_TRUE(m_Windscreen->done);
    // The repeated 90 matters: an update flashes because it is below full health, not because the
    // value changed.
    for (float health : {90.0f, 90.0f, 50.0f})
    {
        m_Health->SetHealth(health);
        EXPECT_TRUE(m_Crack->Enabled()) << "health " << health;
        Advance(1.0);
        EXPECT_FALSE(m_Crack->Enabled()) << "health " << health;
    }
}

TEST_F(ShowDamagedWindscreenTest, ASecondHitWhileFadingRestartsTheOpacityButNotASecondFade)
{
    m_Health->SetHealth(90.0f);
    Advance(0.3);
    m_Health->SetHealth(80.0f);
    // A second fade would have taken its first step at once.
    EXPECT_FLOAT_EQ(m_Crack->color.a, 1.0f);
    Advance(0.1);
    // The running fade takes its next step from the restored 1.0. Two fades side by side would
    // have brought it to 0.7.
    EXPECT_NEAR(m_Crack->color.a, 0.85f, 1e-4f) << "one step per tenth of a second, not two";
    Advance(0.55);
    EXPECT_TRUE(m_Crack->Enabled());
    Advance(0.25);
    EXPECT_FALSE(m_Crack->Enabled());
    EXPECT_TRUE(m_Windscreen->done);
}

TEST_F(ShowDamagedWindscreenTest, TheFadeStandsStillWhileTheGameIsPaused)
{
    m_Health->SetHealth(0.0f); // death: the run pauses for the revive offer
    Engine::Time::SetTimeScale(0.0f);
    Advance(2.0);
    EXPECT_TRUE(m_Crack->Enabled());
    // The wait between steps follows scaled time, so two seconds of frames at scale 0 leave the
    // opacity at its first step.
    EXPECT_FLOAT_EQ(m_Crack->color.a, 0.85f);
    Engine::Time::SetTimeScale(1.0f);
    Advance(1.0);
    EXPECT_FALSE(m_Crack->Enabled());
}

TEST_F(ShowDamagedWindscreenTest, SwitchingTheWindscreenOffMidFadeHidesTheCrackAndLaterHitsFlashAgain)
{
    m_Health->SetHealth(90.0f);
    Advance(0.2);
    m_Windscreen->GetGameObject().SetActive(false);
    EXPECT_FALSE(m_Crack->Enabled());
    m_Health->SetHealth(85.0f); // while switched off: nothing to fade it, so nothing shown
    EXPECT_FALSE(m_Crack->Enabled());
    m_Windscreen->GetGameObject().SetActive(true);
    m_Health->SetHealth(80.0f);
    EXPECT_TRUE(m_Crack->Enabled());
    // An opacity of 0.85 means a new fade took its first step. Had the interrupted fade still
    // counted as running, the hit would only have reset the opacity to 1.0, with nothing to fade
    // it.
    EXPECT_FLOAT_EQ(m_Crack->color.a, 0.85f);
    Advance(1.0);
    EXPECT_FALSE(m_Crack->Enabled());
}

} // namespace
} // namespace VarnelTest
