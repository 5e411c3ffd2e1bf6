#include "game/ui/BackButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/player/InputController.h"

namespace Varnel
{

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
}

void BackButton::HandleOnBackKeyPressed()
{
    Engine::Button* button = Btn();
    if (button && button->GetGameObject().ActiveInHierarchy())
    {
        button->Press();
    }
}

} // namespace Varnel
