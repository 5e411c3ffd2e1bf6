/*
 * Checks that the cockpit displays turn the jet's health, shield and missile count into the right
 * fills, widths, texts and smoke. Several tests configure one display with the shared bar or text,
 * run a frame so that it subscribes, then change the pools through m_Health and read the graphics.
 * The missile meter and the zero case call the handlers directly and need no such frame. Two
 * further tests cover a display's life: removal must take its handler away, and a cockpit without
 * a jet must leave its graphics untouched.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CockpitFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHealthMeter.h"
#include "game/player/PlayerMissileMeter.h"
#include "game/player/PlayerSmoke.h"
#include "game/player/PlayerStabilityMeter.h"
#include "game/player/PlayerStructureMeter.h"
#include "game/player/ShowDamagedWindscreen.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel;

class CockpitMetersTest : public CockpitFixture
{
protected:
    void SetUp() override
    {
        CockpitFixture::SetUp();
        Engine::GameObject* bar = Engine::GameObject::Create("Bar");
        // The image and the RectTransform sit on one object because the bar displays are given
        // only the image, yet change the width of the rect beside it.
        m_Rect = &bar->AddComponent<Engine::RectTransform>();
        m_Rect->sizeDelta = {500.0f, 24.0f};
        m_Image = &bar->AddComponent<Engine::Image>();
        m_Text = &Engine::GameObject::Create("Count")->AddComponent<Engine::Text>();
    }
    Engine::RectTransform* m_Rect = nullptr;
    Engine::Image* m_Image = nullptr;
    Engine::Text* m_Text = nullptr;
};

TEST_F(CockpitMetersTest, TheHealthMeterFillsToEightTenthsAndRoundsItsPercentHalvesToEven)
{
    Engine::GameObject::Create("Meter")->AddConfigured<PlayerHealthMeter>(
        [&](PlayerHealthMeter& m)
        {
            m.meter = m_Image;
            m.text = m_Text;
        });
    Frame();
    struct Case
    {
        float health;
        float fill;
        const char* text;
    };
    // The fill is 0.8 x health / 100, so 50 gives 0.4. The halves 12.5 and 13.5 go to their even
    // neighbours 12 and 14; rounding halves up would show 13 for the first. Both are exact in a
    // float, so they really are halves.
    for (const Case& c : {Case{50, 0.4f, "50 %"}, Case{12.5f, 0.1f, "12 %"}, Case{13.5f, 0.108f, "14 %"},
                          Case{100, 0.8f, "100 %"}, Case{0, 0.0f, "0 %"}})
    {
        m_Health->SetHealth(c.health);
        EXPECT_FLOAT_EQ(m_Image->fillAmount, c.fill) << "health " << c.health;
        EXPECT_EQ(m_Text->GetText(), c.text) << "health " << c.health;
    }
}

TEST_F(CockpitMetersTest, TheStabilityMeterShowsTheShieldAtHalfFill)
{
    Engine::GameObject::Create("Meter")->AddConfigured<PlayerStabilityMeter>(
        [&](PlayerStabilityMeter& m)
        {
            m.StabilityMeter = m_Image;
            m.StabilityCount = m_Text;
        });
    Frame();
    m_Health->SetHealth(40.0f); // the health does not move the shield dial
    m_Health->SetShield(62.5f);
    // 62.5 of 100 at half fill is 0.625 x 0.5 = 0.3125, and the text rounds the half down to the
    // even 62.
    EXPECT_FLOAT_EQ(m_Image->fillAmount, 0.3125f);
    EXPECT_EQ(m_Text->GetText(), "62 %");
    m_Health->TakeDamage(200.0f, false, false);
    EXPECT_FLOAT_EQ(m_Image->fillAmount, 0.0f);
    EXPECT_EQ(m_Text->GetText(), "0 %");
}

TEST_F(CockpitMetersTest, TheStructureBarTakesItsWidthFromTheHealthAndKeepsItsHeight)
{
    Engine::GameObject::Create("Meter")->AddConfigured<PlayerStructureMeter>([&](PlayerStructureMeter& m)
                                                                             { m.structureMeter = m_Image; });
    Frame();
    m_Health->SetHealth(30.0f);
    // 30 of 100 health leaves 150 of the 500 units, that is 5 per point; the height must survive
    // the change of sizeDelta.
    EXPECT_FLOAT_EQ(m_Rect->sizeDelta.x, 150.0f);
    EXPECT_FLOAT_EQ(m_Rect->sizeDelta.y, 24.0f);
}

TEST_F(CockpitMetersTest, TheMissileMeterShowsTheCountAndSixteenPixelsPerMissile)
{
    auto& meter = Engine::GameObject::Create("Meter")->AddConfigured<PlayerMissileMeter>(
        [&](PlayerMissileMeter& m)
        {
            m.missileMeter = m_Image;
            m.missileCount = m_Text;
        });
    // The handler is called by hand, so neither a combat controller nor a frame is needed: 3 x 16
    // = 48.
    meter.HandleOnPlayerMissilesUpdated(3);
    EXPECT_EQ(m_Text->GetText(), "3");
    EXPECT_FLOAT_EQ(m_Rect->sizeDelta.x, 48.0f);
    meter.HandleOnPlayerMissilesUpdated(0);
    EXPECT_EQ(m_Text->GetText(), "0");
    EXPECT_FLOAT_EQ(m_Rect->sizeDelta.x, 0.0f);
}

TEST_F(CockpitMetersTest, AFullValueOfZeroShowsEmptyMetersInsteadOfDividingByIt)
{
    auto& health = Engine::GameObject::Create("Health")->AddConfigured<PlayerHealthMeter>(
        [&](PlayerHealthMeter& m)
        {
            m.meter = m_Image;
            m.text = m_Text;
        });
    // In float arithmetic 5 / 0 is infinity, which would end up in the fill, the width and the
    // text, so a full value of zero has to count as empty.
    health.HandleOnPlayerHealthUpdated(5.0f, 0.0f);
    EXPECT_EQ(m_Image->fillAmount, 0.0f);
    EXPECT_EQ(m_Text->GetText(), "0 %");
    auto& structure = Engine::GameObject::Create("Structure")
                          ->AddConfigured<PlayerStructureMeter>([&](PlayerStructureMeter& m)
                                                                { m.structureMeter = m_Image; });
    structure.HandleOnPlayerHealthUpdated(5.0f, 0.0f);
    EXPECT_EQ(m_Rect->sizeDelta.x, 0.0f);
}

TEST_F(CockpitMetersTest, EveryDisplaySubscribesAtStartAndLeavesNoHandlerBehindWhenRemoved)
{
    struct Case
    {
        const char* name;
        // The component type is a template argument, so each case wraps its AddComponent call in a
        // function that the loop can call in the same way.
        std::function<void(Engine::GameObject&)> add;
        bool watchesShield;
    };
    const std::vector<Case> cases = {
        {"health meter", [](Engine::GameObject& o) { o.AddComponent<PlayerHealthMeter>(); }, false},
        {"stability meter", [](Engine::GameObject& o) { o.AddComponent<PlayerStabilityMeter>(); }, true},
        {"structure meter", [](Engine::GameObject& o) { o.AddComponent<PlayerStructureMeter>(); }, false},
        {"windscreen", [](Engine::GameObject& o) { o.AddComponent<ShowDamagedWindscreen>(); }, false},
        {"smoke", [](Engine::GameObject& o) { o.AddComponent<PlayerSmoke>(); }, false},
    };
    for (const Case& c : cases)
    {
        // Both events have one type, so the choice yields a reference to the live event; a copy
        // would not see handlers come and go.
        auto& watched = c.watchesShield ? m_Health->OnPlayerShieldUpdated : m_Health->OnPlayerHealthUpdated;
        const std::size_t before = watched.Count();
        Engine::GameObject* display = Engine::GameObject::Create(c.name);
        c.add(*display);
        Frame();
        EXPECT_EQ(watched.Count(), before + 1) << c.name;
        Engine::GameObject::Destroy(display);
        Frame();
        EXPECT_EQ(watched.Count(), before) << c.name;
        // Raising now must not reach the freed display (the sanitizer would report it).
        m_Health->TakeDamage(0.5f, true, false);
        m_Health->HandleOnGameRevive();
    }
}

TEST_F(CockpitMetersTest, WithoutAJetTheDisplaysStartAndGoQuietly)
{
    // Once the frame below has run, m_Health points to a component that is gone, so nothing later
    // in this test may use it.
    Engine::GameObject::Destroy(&m_Health->GetGameObject());
    Frame();
    // The start values 0.6 and 7 are not what an empty or full display would write (0, 0.5 or 0.8
    // for a fill, 0 or 30 for the smoke), so a write would show up.
    m_Image->fillAmount = 0.6f;
    m_Text->SetText("--");
    Engine::GameObject* cockpit = Engine::GameObject::Create("Cockpit");
    Engine::Image& crack = cockpit->AddComponent<Engine::Image>();
    crack.SetEnabled(false);
    auto& smoke = cockpit->AddConfigured<Engine::ParticleSystem>([](Engine::ParticleSystem& p)
                                                                 { p.emission.rateOverTime = 7.0f; });
    // The capture begins after the bar, crack and smoke are built, so what it holds comes from the
    // displays, their start or their removal.
    Engine::LogCapture log;
    cockpit->AddConfigured<PlayerHealthMeter>(
        [&](PlayerHealthMeter& m)
        {
            m.meter = m_Image;
            m.text = m_Text;
        });
    cockpit->AddConfigured<PlayerStabilityMeter>(
        [&](PlayerStabilityMeter& m)
        {
            m.StabilityMeter = m_Image;
            m.StabilityCount = m_Text;
        });
    cockpit->AddConfigured<PlayerStructureMeter>([&](PlayerStructureMeter& m)
                                                 { m.structureMeter = m_Image; });
    cockpit->AddConfigured<ShowDamagedWindscreen>([&](ShowDamagedWindscreen& w)
                                                  { w.brokenWindscreen = &crack; });
    cockpit->AddConfigured<PlayerSmoke>([&](PlayerSmoke& s) { s.particles = &smoke; });
    Frame();
    // With nothing to watch, every display leaves its graphics as they were built.
    EXPECT_FLOAT_EQ(m_Image->fillAmount, 0.6f);
    EXPECT_EQ(m_Text->GetText(), "--");
    EXPECT_FLOAT_EQ(m_Rect->sizeDelta.x, 500.0f);
    EXPECT_FALSE(crack.Enabled());
    EXPECT_FLOAT_EQ(smoke.emission.rateOverTime, 7.0f);
    Engine::GameObject::Destroy(cockpit);
    Frame();
    // The message is evaluated only when the check fails, that is when there is a first line to
    // show; calling front() on an empty list would not be allowed.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(CockpitMetersTest, TheSmokeThickensAsTheHealthDrops)
{
    Engine::GameObject* smoke = Engine::GameObject::Create("Smoke");
    auto& particles = smoke->AddConfigured<Engine::ParticleSystem>([](Engine::ParticleSystem& p)
                                                                   { p.emission.rateOverTime = 0.0f; });
    smoke->AddConfigured<PlayerSmoke>([&](PlayerSmoke& s) { s.particles = &particles; });
    Frame();
    struct Case
    {
        float health;
        float rate;
    };
    // The rate is 0.3 x (100 - health): 50 gives 15 and 25 gives 22.5. Full health comes last, so
    // the smoke has to stop again after its densest.
    for (const Case& c : {Case{50, 15}, Case{25, 22.5f}, Case{0, 30}, Case{100, 0}})
    {
        m_Health->SetHealth(c.health);
        EXPECT_FLOAT_EQ(particles.emission.rateOverTime, c.rate) << "health " << c.health;
    }
}

} // namespace
} // namespace VarnelTest
