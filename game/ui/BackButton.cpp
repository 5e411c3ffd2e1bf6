#include "game/ui/BackButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/player/InputController.h"

namespace Varnel
{

namespace
{

// What a tap could land on: drawn, and not under a panel that lets taps through.
bool Reachable(const Engine::Graphic& graphic)
{
    return graphic.raycastTarget && graphic.IsVisible() && graphic.GroupsBlockRaycasts();
}

bool CoversScreen(const Engine::Graphic& graphic)
{
    const Engine::Rect area = graphic.GetRectTransform()->ScreenRect();
    constexpr float slack = 0.5f; // pixels
    return area.x <= slack && area.y <= slack && area.x + area.width >= Engine::Screen::Width() - slack &&
           area.y + area.height >= Engine::Screen::Height() - slack;
}

// The button this press is for, chosen before any button acts: a button that closes its
// panel must not hand the same press on to the panel below.
const BackButton* g_Choice = nullptr;

} // namespace

Engine::Button* BackButton::Btn()
{
    if (!m_Btn)
    {
        m_Btn = GetComponent<Engine::Button>();
    }
    return m_Btn;
}

bool BackButton::Allowed() const
{
    return m_Allowed && GetGameObject().ActiveInHierarchy();
}

BackButton* BackButton::Topmost()
{
    std::vector<Engine::Graphic*> graphics;
    const std::vector<Engine::Canvas*> canvases = Engine::Canvas::SortedCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    {
        graphics.clear();
        (*canvas)->CollectGraphics(graphics);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
        {
            if (!Reachable(**graphic))
            {
                continue;
            }
            BackButton* back = (*graphic)->GetGameObject().GetComponentInParent<BackButton>();
            if (back && back->IsActiveAndEnabled())
            {
                return back;
            }
            if (CoversScreen(**graphic))
            {
                return nullptr; // a panel without a way back: what lies below is covered
            }
        }
    }
    return nullptr;
}

void BackButton::Start()
{
    if (InputController* input = InputController::Instance())
    {
        input->backKeyPressedListeners.push_back(this);
    }
}

void BackButton::OnDestroy()
{
    if (InputController* input = InputController::Instance())
    {
        auto& listeners = input->backKeyPressedListeners;
        std::replace(listeners.begin(), listeners.end(), static_cast<IBackKeyPressedListeners*>(this),
                     static_cast<IBackKeyPressedListeners*>(nullptr));
    }
    if (g_Choice == this)
    {
        g_Choice = nullptr;
    }
}

void BackButton::HandleOnBackKeyPressing()
{
    g_Choice = Topmost();
}

void BackButton::HandleOnBackKeyPressed()
{
    Engine::Button* button = Btn();
    if (g_Choice == this && button && button->GetGameObject().ActiveInHierarchy())
    {
        g_Choice = nullptr; // one press, one button
        button->Press();
    }
}

} // namespace Varnel
