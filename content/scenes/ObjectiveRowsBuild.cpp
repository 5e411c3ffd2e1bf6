/*
 * Builds the objective rows for the HUD, the briefing and the completed panel. A builder first
 * makes the row's object and its labels, then adds the display component to that same object and
 * hands it pointers to the labels. The label texts start empty and are the display's to fill. Side
 * rows come in a fixed number and are returned in objective order, while a result line is made
 * singly, under a name the caller picks.
 */
#include "content/scenes/ObjectiveRowsBuild.h"

#include <string>

#include <glm/vec2.hpp>

#include "content/scenes/UiBuild.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mission/ObjectiveDisplays.h"

namespace Varnel::Content::ObjectiveRows
{

namespace
{
using glm::vec2;
const vec2 Top{0.5f, 1.0f};
const vec2 Centre{0.5f, 0.5f};
const vec2 Left{0.0f, 0.5f};
const vec2 Right{1.0f, 0.5f};
const Engine::Color Strip{0.02f, 0.05f, 0.09f, 0.55f};
const Engine::Color Muted{0.8f, 0.85f, 0.92f, 1.0f};
const Engine::Color Bullet{1.0f, 0.84f, 0.2f, 0.85f};
// Amber, not red, while an objective is still open: nothing has gone wrong yet.
const Engine::Color Open{1.0f, 0.72f, 0.25f, 1.0f};

Engine::Text* RowText(Engine::GameObject& row, const std::string& name, vec2 anchor, vec2 size, vec2 position,
                      float fontSize, Engine::TextAlignment alignment)
{
    Engine::Text* text = Ui::Label(row, name, anchor, size, position, "", fontSize);
    text->alignment = alignment;
    // A row is 30 or 40 units high, room for a single line at these font sizes, so a long sentence
    // must not break onto a second one.
    text->wrap = false;
    return text;
}

// The index counts from zero but the names from one: "Side Meter" with i = 0 gives "Side Meter 1".
std::string RowName(const char* what, int i)
{
    return std::string(what) + " " + std::to_string(i + 1);
}
} // namespace

std::vector<ObjectiveSystem::ObjectiveProgressMeter*> BuildHudMeters(Engine::GameObject& hud, float top)
{
    constexpr vec2 RowSize{460.0f, 30.0f};
    constexpr float Spacing = 34.0f;
    std::vector<ObjectiveSystem::ObjectiveProgressMeter*> meters;
    for (int i = 0; i < SideRowCount; ++i)
    {
        // Rows run down from the top edge, so y is negative: with top = 100 the three strips sit
        // at -100, -134 and -168. A spacing of 34 against a height of 30 leaves 4 units between
        // them.
        Engine::Image* strip = Ui::Box(hud, RowName("Side Meter", i), Top, RowSize,
                                       {0.0f, -top - Spacing * static_cast<float>(i)}, Strip);
        strip->cornerRadius = 10.0f;
        Engine::GameObject& row = strip->GetGameObject();
        Engine::Text* target = RowText(row, row.Name() + " Target", Left, {330.0f, RowSize.y}, {14.0f, 0.0f},
                                       21.0f, Engine::TextAlignment::MiddleLeft);
        target->color = Muted;
        Engine::Text* progress = RowText(row, row.Name() + " Progress", Right, {110.0f, RowSize.y},
                                         {-14.0f, 0.0f}, 21.0f, Engine::TextAlignment::MiddleRight);
        // The lambda refers to locals of this loop pass, so it has to run inside this call and
        // must not be stored.
        meters.push_back(&row.AddConfigured<ObjectiveSystem::ObjectiveProgressMeter>(
            [&](ObjectiveSystem::ObjectiveProgressMeter& m)
            {
                m.progressText = progress;
                m.targetText = target;
                m.failed = Open;
            }));
    }
    return meters;
}

std::vector<ObjectiveSystem::ObjectiveTargetDisplay*> BuildBriefingTargets(Engine::GameObject& briefing,
                                                                           float y)
{
    constexpr vec2 RowSize{560.0f, 40.0f};
    constexpr float Spacing = 44.0f;
    std::vector<ObjectiveSystem::ObjectiveTargetDisplay*> displays;
    for (int i = 0; i < SideRowCount; ++i)
    {
        // These rows have no strip behind them, so the object gets its rectangle by hand. With y =
        // 100 they land at 100, 56 and 12, again 4 units apart.
        Engine::GameObject* row = Engine::GameObject::Create(RowName("Side Target", i), &briefing);
        row->AddComponent<Engine::RectTransform>().Place(Centre, RowSize,
                                                         {0.0f, y - Spacing * static_cast<float>(i)});
        Engine::Image* bullet =
            Ui::Box(*row, row->Name() + " Bullet", Left, {28.0f, 28.0f}, {0.0f, 0.0f}, Bullet);
        bullet->sprite = "star";
        // The 44 units taken off the width equal the shift to the right: 560 - 44 = 516 for the
        // text, with the 28 wide bullet in the space before it. Change both together.
        Engine::Text* text = RowText(*row, row->Name() + " Text", Left, {RowSize.x - 44.0f, RowSize.y},
                                     {44.0f, 0.0f}, 28.0f, Engine::TextAlignment::MiddleLeft);
        displays.push_back(&row->AddConfigured<ObjectiveSystem::ObjectiveTargetDisplay>(
            [&](ObjectiveSystem::ObjectiveTargetDisplay& d) { d.targetText = text; }));
    }
    return displays;
}

// The name prefixes the names of the child objects, so two lines on one panel stay distinct if
// their names do. It must not be null, because a std::string is built from it.
ObjectiveSystem::ObjectiveCompleteDisplay* BuildResult(Engine::GameObject& panel, const char* name, float y)
{
    constexpr vec2 RowSize{600.0f, 40.0f};
    Engine::GameObject* row = Engine::GameObject::Create(name, &panel);
    row->AddComponent<Engine::RectTransform>().Place(Centre, RowSize, {0.0f, y});
    Engine::Image* mark = Ui::Box(*row, std::string(name) + " Mark", Left, {34.0f, 34.0f}, {0.0f, 0.0f},
                                  Engine::Color::White());
    Engine::Text* target = RowText(*row, std::string(name) + " Target", Left, {430.0f, RowSize.y},
                                   {48.0f, 0.0f}, 28.0f, Engine::TextAlignment::MiddleLeft);
    target->color = Muted;
    Engine::Text* progress = RowText(*row, std::string(name) + " Progress", Right, {130.0f, RowSize.y},
                                     {0.0f, 0.0f}, 28.0f, Engine::TextAlignment::MiddleRight);
    return &row->AddConfigured<ObjectiveSystem::ObjectiveCompleteDisplay>(
        [&](ObjectiveSystem::ObjectiveCompleteDisplay& d)
        {
            d.progressText = progress;
            d.targetText = target;
            d.resultMark = mark;
            d.success = Engine::Color(0.35f, 0.92f, 0.5f);
            d.failed = Engine::Color(1.0f, 0.38f, 0.32f);
        });
}

} // namespace Varnel::Content::ObjectiveRows
