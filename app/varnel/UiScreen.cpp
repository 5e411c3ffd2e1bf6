#include "app/varnel/UiScreen.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

namespace VarnelApp
{

namespace
{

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

std::string LabelOf(const Engine::Button& button)
{
    const Engine::Text* label = button.GetGameObject().GetComponentInChildren<Engine::Text>();
    return label ? UiScreen::Collapsed(label->GetText()) : std::string();
}

bool Names(const Engine::Button& button, const std::string& wanted)
{
    return !wanted.empty() && (button.GetGameObject().Name() == wanted || LabelOf(button) == wanted);
}

// The button, named by its last segment, inside ancestors named by the others in order.
bool MatchesPath(const Engine::Button& button, const std::vector<std::string>& segments)
{
    if (segments.size() < 2 || !Names(button, segments.back()))
    {
        return false;
    }
    const Engine::GameObject* above = button.GetGameObject().Parent();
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
        above = above->Parent();
    }
    return true;
}

// The handler a press at the graphic goes to, found as the UI's event routing finds it.
const Engine::PointerHandler* PressHandlerOf(const Engine::Graphic* hit)
{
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

bool Tappable(const Engine::Button& button)
{
    if (!button.IsActiveAndEnabled() || !button.IsInteractable())
    {
        return false;
    }
    const Engine::Graphic* hit = Engine::UIEventSystem::Instance().Raycast(UiScreen::Centre(button));
    return PressHandlerOf(hit) == &button;
}

} // namespace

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

glm::vec2 UiScreen::Centre(const Engine::Button& button)
{
    const Engine::RectTransform* rect = button.GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->ScreenRect().Center() : glm::vec2(-1.0f);
}

std::string UiScreen::PathOf(const Engine::Button& button)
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
    for (Engine::Button* button : Engine::GameObject::FindObjectsOfType<Engine::Button>())
    {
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
    const std::string wanted = Collapsed(text);
    for (const Engine::Text* label : Engine::GameObject::FindObjectsOfType<Engine::Text>())
    {
        if (label->IsVisible() && Collapsed(label->GetText()).find(wanted) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

std::vector<std::string> UiScreen::ShownTexts()
{
    std::vector<std::string> shown;
    for (const Engine::Text* label : Engine::GameObject::FindObjectsOfType<Engine::Text>())
    {
        const std::string text = Collapsed(label->GetText());
        if (label->IsVisible() && !text.empty())
        {
            shown.push_back(text);
        }
    }
    return shown;
}

} // namespace VarnelApp
