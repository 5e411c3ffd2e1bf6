#include "content/scenes/CockpitBuild.h"

#include <string>

#include "content/UiPalette.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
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

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 BottomLeft{0.0f, 0.0f};
const vec2 Bottom{0.5f, 0.0f};

// Every meter bar fills the same visible track; the fill images are wider so that a
// full pool, at the meter's maximum fill amount, covers the track exactly.
constexpr float TrackWidth = 180.0f;
constexpr float BarHeight = 18.0f;
constexpr float StripHeight = 150.0f; // reference pixels, along the bottom edge

const UiPalette::Cockpit& Colours()
{
    return UiPalette::Get().cockpit;
}

Engine::Image* Icon(Engine::GameObject& parent, const std::string& sprite, vec2 position, float side,
                    Engine::Color color)
{
    Engine::Image* icon = Ui::Box(parent, sprite + " Icon", BottomLeft, {side, side}, position, color);
    icon->sprite = sprite;
    return icon;
}

Engine::Text* Caption(Engine::GameObject& parent, const std::string& name, vec2 position, vec2 size,
                      const std::string& text, float fontSize, Engine::Color color)
{
    Engine::Text* label = Ui::Label(parent, name, BottomLeft, size, position, text, fontSize);
    label->alignment = Engine::TextAlignment::MiddleLeft;
    label->wrap = false;
    label->color = color;
    return label;
}

struct Dial
{
    Engine::Image* fill = nullptr;
    Engine::Text* percent = nullptr;
};

// Icon, caption above the bar, the bar on its track and the number beside it.
Dial BuildDial(Engine::GameObject& strip, const std::string& name, float left, const std::string& icon,
               Engine::Color color, float maxFill)
{
    Icon(strip, icon, {left, 78.0f}, 40.0f, color);
    const float barLeft = left + 50.0f;
    Caption(strip, name + " Caption", {barLeft, 98.0f}, {TrackWidth, 26.0f}, name, 20.0f, Colours().caption);
    Engine::Image* track = Ui::Box(strip, name + " Track", BottomLeft, {TrackWidth, BarHeight},
                                   {barLeft, 78.0f}, Colours().track);
    track->cornerRadius = 4.0f;
    Dial dial;
    dial.fill = Ui::Box(strip, name + " Meter", BottomLeft, {TrackWidth / maxFill, BarHeight},
                        {barLeft, 78.0f}, color);
    dial.fill->fillAmount = maxFill; // full until the first update
    dial.percent = Caption(strip, name + " Count", {barLeft + TrackWidth + 10.0f, 68.0f}, {90.0f, 40.0f},
                           "100 %", 30.0f, Engine::Color::White());
    dial.percent->bold = true;
    return dial;
}

void BuildHealthDials(Engine::GameObject& strip)
{
    const Dial hull = BuildDial(strip, "HULL", 24.0f, "health", Colours().hull, PlayerHealthMeter{}.maxSize);
    strip.AddConfigured<PlayerHealthMeter>(
        [&](PlayerHealthMeter& m)
        {
            m.meter = hull.fill;
            m.text = hull.percent;
        });
    const Dial shield = BuildDial(strip, "SHIELD", 374.0f, "shield", Colours().shield,
                                  PlayerStabilityMeter{}.StabilityMaxFillAmount);
    strip.AddConfigured<PlayerStabilityMeter>(
        [&](PlayerStabilityMeter& m)
        {
            m.StabilityMeter = shield.fill;
            m.StabilityCount = shield.percent;
        });
}

// A thin line along the top edge of the strip that shrinks towards its middle.
void BuildStructureBar(Engine::GameObject& strip)
{
    const float width = PlayerStructureMeter{}.maxSize;
    Engine::Image* bar =
        Ui::Box(strip, "Structure Meter", Bottom, {width, 6.0f}, {0.0f, 138.0f}, Colours().structure);
    strip.AddConfigured<PlayerStructureMeter>([&](PlayerStructureMeter& m) { m.structureMeter = bar; });
}

// Missile icon, count, and a bar that grows to the right by one slot per missile.
void BuildMissileMeter(Engine::GameObject& strip)
{
    Icon(strip, "missile", {24.0f, 18.0f}, 40.0f, Colours().missile);
    Engine::Text* count =
        Caption(strip, "Missile Count", {74.0f, 18.0f}, {50.0f, 40.0f}, "0", 30.0f, Engine::Color::White());
    count->bold = true;
    Engine::Image* bar =
        Ui::Box(strip, "Missile Meter", BottomLeft, {0.0f, 12.0f}, {128.0f, 32.0f}, Colours().missile);
    strip.AddConfigured<PlayerMissileMeter>(
        [&](PlayerMissileMeter& m)
        {
            m.missileMeter = bar;
            m.missileCount = count;
        });
}

void BuildWindscreen(Engine::GameObject& canvas)
{
    Engine::GameObject* holder = Ui::Panel(canvas, "Windscreen", Engine::Color::Clear());
    Engine::GameObject* crack = Ui::Panel(*holder, "Broken Windscreen", Engine::Color::Clear());
    Engine::Image& image = crack->AddConfigured<Engine::Image>(
        [](Engine::Image& i)
        {
            i.sprite = "crack";
            i.raycastTarget = false; // the pan gestures go on through the glass
        });
    image.SetEnabled(false);
    holder->AddConfigured<ShowDamagedWindscreen>([&](ShowDamagedWindscreen& w)
                                                 { w.brokenWindscreen = &image; });
}

// A plume that rises from behind the cockpit and moves with the jet: smoke left behind
// in the world would stream past the chase camera instead of showing on the jet.
void BuildSmoke(Engine::GameObject& jet)
{
    Engine::GameObject* smoke = Engine::GameObject::Create("Damage Smoke", &jet);
    smoke->GetTransform().SetLocalPosition({0.0f, 0.4f, -1.4f});
    smoke->GetTransform().SetLocalEulerAngles({-50.0f, 180.0f, 0.0f}); // up and backwards
    auto& particles = smoke->AddConfigured<Engine::ParticleSystem>(
        [](Engine::ParticleSystem& p)
        {
            p.main.startLifetime = 1.3f;
            p.main.startSpeed = 2.5f;
            p.main.startSize = 0.8f;
            p.main.startColor = Engine::Color(0.28f, 0.28f, 0.3f, 0.85f);
            p.main.gravityModifier = -0.1f; // drifts upwards
            p.main.maxParticles = 64;
            p.main.simulationSpace = Engine::ParticleSimulationSpace::Local;
            p.emission.rateOverTime = 0.0f; // none at full health
            p.shape.angle = 20.0f;
            p.shape.radius = 0.25f;
            p.endSizeMultiplier = 3.5f;
        });
    smoke->AddConfigured<PlayerSmoke>([&](PlayerSmoke& s) { s.particles = &particles; });
}
} // namespace

void BuildCockpit(Engine::GameObject& canvas, Engine::GameObject& jet)
{
    // The crack is on the glass, in front of the world and behind the instruments.
    BuildWindscreen(canvas);
    Engine::GameObject* cockpit = Ui::Panel(canvas, "Cockpit", Engine::Color::Clear());
    Engine::Image* strip =
        Ui::Box(*cockpit, "Cockpit Strip", Bottom, {0.0f, StripHeight}, {0.0f, 0.0f}, Colours().strip);
    Engine::RectTransform* stripRect = strip->GetRectTransform();
    stripRect->anchorMin = {0.0f, 0.0f}; // as wide as the screen
    stripRect->anchorMax = {1.0f, 0.0f};
    Engine::GameObject& stripObject = strip->GetGameObject();
    BuildStructureBar(stripObject);
    BuildHealthDials(stripObject);
    BuildMissileMeter(stripObject);
    BuildSmoke(jet);
}

} // namespace Varnel::Content
