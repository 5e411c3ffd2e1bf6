/*
 * Finds buttons and texts on the current screen by what they say or where they sit, and tells
 * whether a user could tap or read them. Buttons matches names, labels or slash-separated paths,
 * then sorts the matches with a raycast at their centres. TextShown and ShownTexts share one pass
 * over the graphics in drawing order, which drops text under a nearly opaque image. Labels and
 * wanted texts are compared with their whitespace collapsed.
 */
#include "app/varnel/UiScreen.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

namespace VarnelApp
{

namespace
{

// "Shop/Buy  Now" gives "Shop" and "Buy Now". A trailing slash adds no segment, so "Shop/" has
// just one.
std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> segments;
    std::string segment;
    std::istringstream in(path);
    while (std::getline(in, segment, '/'))
    {
        segments.push_back(UiScreen::Collapsed(segment));
    }
    return segments;
}

// Takes the text component found among the children; a button without one has an empty label.
std::string LabelOf(const Engine::Selectable& button)
{
    const Engine::Text* label = button.GetGameObject().GetComponentInChildren<Engine::Text>();
    return label ? UiScreen::Collapsed(label->GetText()) : std::string();
}

// An empty wanted text is refused first, since it would otherwise match buttons that have no
// label.
bool Names(const Engine::Selectable& button, const std::string& wanted)
{
    return !wanted.empty() && (button.GetGameObject().Name() == wanted || LabelOf(button) == wanted);
}

// The button, named by its last segment, inside ancestors named by the others in order.
bool MatchesPath(const Engine::Selectable& button, const std::vector<std::string>& segments)
{
    // Fewer than two segments is no path. This also covers the empty list Buttons passes for text
    // without a slash, and keeps back() valid.
    if (segments.size() < 2 || !Names(button, segments.back()))
    {
        return false;
    }
    const Engine::GameObject* above = button.GetGameObject().Parent();
    // Walks outwards from the button and may skip levels: "Shop/Buy" matches Buy inside Row inside
    // Shop.
    for (auto segment = segments.rbegin() + 1; segment != segments.rend(); ++segment)
    {
        while (above && above->Name() != *segment)
        {
            above = above->Parent();
        }
        if (!above)
        {
            return false;
        }
        // Moves past the matched ancestor, so one object cannot stand for two segments: "A/A/Buy"
        // needs two ancestors named A.
        above = above->Parent();
    }
    return true;
}

// The handler a press at the graphic goes to, found as the UI's event routing finds it.
const Engine::PointerHandler* PressHandlerOf(const Engine::Graphic* hit)
{
    // The nearest object with an active handler that takes presses wins, so a hit on a button's
    // label or icon climbs to the button itself.
    for (const Engine::GameObject* object = hit ? &hit->GetGameObject() : nullptr; object;
         object = object->Parent())
    {
        for (const auto& component : object->Components())
        {
            const auto* handler = dynamic_cast<const Engine::PointerHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled() && handler->HandlesPress())
            {
                return handler;
            }
        }
    }
    return nullptr;
}

bool Tappable(const Engine::Selectable& button)
{
    if (!button.IsActiveAndEnabled() || !button.IsInteractable())
    {
        return false;
    }
    // Being enabled is not enough: the press at the centre must end at this very button. A panel
    // in front yields another handler or none, and so does a centre where nothing is hit.
    const Engine::Graphic* hit = Engine::UIEventSystem::Instance().Raycast(UiScreen::Centre(button));
    return PressHandlerOf(hit) == &button;
}

// Nearly opaque: what lies under it cannot be read (the loading screen, a full panel).
constexpr float CoveringAlpha = 0.9f;

bool Covers(const Engine::Graphic& graphic, glm::vec2 point)
{
    // The kind is checked first because the cast to Image below relies on it.
    if (graphic.Kind() != Engine::GraphicKind::Image || !graphic.IsVisible() ||
        graphic.DrawColor().a < CoveringAlpha)
    {
        return false;
    }
    const auto& image = static_cast<const Engine::Image&>(graphic);
    const Engine::RectTransform* rect = graphic.GetRectTransform();
    Engine::Rect clip;
    // Only a plain, completely filled image counts, as a sprite may have see-through parts and a
    // partial fill leaves a gap. Where a clip rectangle applies, the point must lie inside that
    // too.
    return image.sprite.empty() && image.fillAmount >= 1.0f && rect && rect->ScreenRect().Contains(point) &&
           (!graphic.ClipRect(clip) || clip.Contains(point));
}

// The visible texts that nothing opaque is drawn over, in the order they are drawn; only
// those `wanted` takes are checked for cover.
template <typename Wanted> std::vector<const Engine::Text*> ReadableTexts(Wanted wanted)
{
    // One list spans the canvases, so a panel on a later canvas can cover text on an earlier one.
    std::vector<Engine::Graphic*> drawn;
    for (const Engine::Canvas* canvas : Engine::Canvas::SortedCanvases())
    {
        canvas->CollectGraphics(drawn);
    }
    std::vector<const Engine::Text*> readable;
    for (std::size_t i = 0; i < drawn.size(); ++i)
    {
        if (drawn[i]->Kind() != Engine::GraphicKind::Text || !drawn[i]->IsVisible() ||
            !wanted(static_cast<const Engine::Text&>(*drawn[i])))
        {
            continue;
        }
        const Engine::RectTransform* rect = drawn[i]->GetRectTransform();
        const glm::vec2 centre = rect ? rect->ScreenRect().Center() : glm::vec2(-1.0f);
        bool covered = false;
        // Only graphics after the text are drawn over it. Just its centre is tested, so a panel
        // over one edge leaves it readable.
        for (std::size_t above = i + 1; above < drawn.size() && !covered; ++above)
        {
            covered = Covers(*drawn[above], centre);
        }
        if (!covered)
        {
            readable.push_back(static_cast<const Engine::Text*>(drawn[i]));
        }
    }
    return readable;
}

} // namespace

// Reads word by word, so runs of spaces and line breaks become one space and the ends are trimmed;
// text of whitespace alone becomes empty.
std::string UiScreen::Collapsed(const std::string& text)
{
    std::istringstream in(text);
    std::string collapsed;
    for (std::string word; in >> word;)
    {
        collapsed += (collapsed.empty() ? "" : " ") + word;
    }
    return collapsed;
}

// A button without a rectangle gets (-1, -1) instead of a real position.
glm::vec2 UiScreen::Centre(const Engine::Selectable& button)
{
    const Engine::RectTransform* rect = button.GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->ScreenRect().Center() : glm::vec2(-1.0f);
}

// Gives "Menu/Play", or just "Play" without a parent. Buttons accepts the longer form as a path,
// though other buttons with the same names may match it too.
std::string UiScreen::PathOf(const Engine::Selectable& button)
{
    const Engine::GameObject* parent = button.GetGameObject().Parent();
    return (parent ? parent->Name() + "/" : std::string()) + button.GetGameObject().Name();
}

UiScreen::Found UiScreen::Buttons(const std::string& text)
{
    const std::string wanted = Collapsed(text);
    const std::vector<std::string> segments =
        text.find('/') == std::string::npos ? std::vector<std::string>() : Segments(text);
    Found found;
    for (Engine::Selectable* button : Engine::GameObject::FindObjectsOfType<Engine::Selectable>())
    {
        // Text with a slash is also tried whole, so a button labelled "On/Off" is found without
        // being read as a path. A match that cannot be tapped is still returned, under blocked, so
        // the caller can tell it from no match.
        if (!Names(*button, wanted) && !MatchesPath(*button, segments))
        {
            continue;
        }
        (Tappable(*button) ? found.tappable : found.blocked).push_back(button);
    }
    return found;
}

bool UiScreen::TextShown(const std::string& text)
{
    // Part of a label is enough: "Play" is found in "Play Now". Case matters.
    const std::string wanted = Collapsed(text);
    return !ReadableTexts([&](const Engine::Text& label)
                          { return Collapsed(label.GetText()).find(wanted) != std::string::npos; })
                .empty();
}

std::vector<std::string> UiScreen::ShownTexts()
{
    std::vector<std::string> shown;
    for (const Engine::Text* label : ReadableTexts([](const Engine::Text&) { return true; }))
    {
        // Labels holding nothing but whitespace are left out; the rest keep their drawing order,
        // and repeated texts stay repeated.
        const std::string text = Collapsed(label->GetText());
        if (!text.empty())
        {
            shown.push_back(text);
        }
    }
    return shown;
}

} // namespace VarnelApp
