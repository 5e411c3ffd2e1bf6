/*
 * Builds widgets as game objects carrying ready-configured UI components, so that scene code
 * passes only a parent, a place and a look. Element supplies the positioned object that Box, Label
 * and MakeButton fill in, while Panel stretches over its parent instead. MakeButton combines Fill,
 * a button component and a child Label, and BackArrow puts an icon Box on such a button. Animated
 * is applied afterwards, to an object that already exists.
 */
#include "content/scenes/UiBuild.h"

#include "content/UiPalette.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AnimatedUIObject.h"

namespace Varnel::Content::Ui
{

Engine::GameObject* Canvas(const std::string& name, int sortingOrder)
{
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddConfigured<Engine::Canvas>([&](Engine::Canvas& canvas)
                                          { canvas.sortingOrder = sortingOrder; });
    return object;
}

Engine::GameObject* Element(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 size, glm::vec2 position)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>().Place(anchor, size, position);
    return object;
}

Engine::Image* Fill(Engine::GameObject& object, Engine::Color color, float cornerRadius)
{
    return &object.AddConfigured<Engine::Image>(
        [&](Engine::Image& image)
        {
            image.color = color;
            image.cornerRadius = cornerRadius;
        });
}

Engine::GameObject* Panel(Engine::GameObject& parent, const std::string& name, Engine::Color color)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>().Stretch();
    // A colour with zero alpha adds no image at all, so the panel only groups its children; an
    // alpha above zero, even 0.01, adds one across the panel's whole area.
    if (color.a > 0.0f)
    {
        Fill(*object, color);
    }
    return object;
}

Engine::Image* Box(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                   glm::vec2 position, Engine::Color color)
{
    Engine::GameObject* object = Element(parent, name, anchor, size, position);
    return &object->AddConfigured<Engine::Image>(
        [&](Engine::Image& image)
        {
            image.color = color;
            // Decoration must not catch input: BackArrow lays its icon over a button, and taps
            // have to reach the button beneath.
            image.raycastTarget = false;
        });
}

Engine::Text* Label(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position, const std::string& text, float fontSize)
{
    Engine::GameObject* object = Element(parent, name, anchor, size, position);
    return &object->AddConfigured<Engine::Text>(
        [&](Engine::Text& label)
        {
            label.SetText(text);
            label.fontSize = fontSize;
        });
}

Engine::Button* MakeButton(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 position, const std::string& text)
{
    Engine::GameObject* object = Element(parent, name, anchor, size, position);
    Fill(*object, UiPalette::Get().button, 12.0f);
    Engine::Button& button = object->AddComponent<Engine::Button>();
    // The label is a child with the button's own size, centred on it, so the text area matches the
    // button's face. An empty text still creates the label object.
    Label(*object, name + " Label", {0.5f, 0.5f}, size, {0.0f, 0.0f}, text, 34.0f);
    return &button;
}

Engine::Button* BackArrow(Engine::GameObject& parent, const std::string& name)
{
    Engine::Button* back = MakeButton(parent, name, {0.0f, 1.0f}, {110, 90}, {75, -80}, "");
    Engine::Image* icon =
        Box(back->GetGameObject(), name + " Icon", {0.5f, 0.5f}, {56, 56}, {0, 0}, Engine::Color::White());
    icon->sprite = "back";
    return back;
}

Engine::AnimatedPanel& Animated(Engine::GameObject& panel)
{
    Engine::AnimatedPanel& animator = panel.AddConfigured<Engine::AnimatedPanel>(
        [](Engine::AnimatedPanel& p)
        {
            p.parameterName = "Visible";
            p.startShown = false;
        });
    // This component keeps a pointer to the animator, so the animator has to be added first; both
    // sit on the same panel.
    panel.AddConfigured<AnimatedUIObject>([&](AnimatedUIObject& a) { a.animator = &animator; });
    return animator;
}

} // namespace Varnel::Content::Ui
