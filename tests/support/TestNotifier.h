#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimatedUIObject.h"
#include "game/ui/NotificationUI.h"
#include "game/ui/UIManager.h"

namespace VarnelTest
{

// A scene's notifier as the screens build it: a holder that stays awake, the sliding panel
// below it (hidden) and the slot the shown card goes into; given to `ui`.
inline Varnel::NotificationUI& AddNotifier(Varnel::UIManager& ui)
{
    Engine::GameObject* holder = Engine::GameObject::Create("Notifier", &ui.GetGameObject());
    Engine::GameObject* panel = Engine::GameObject::Create("Notifier Panel", holder);
    auto& animator = panel->AddConfigured<Engine::AnimatedPanel>([](Engine::AnimatedPanel& p)
                                                                 { p.parameterName = "Visible"; });
    auto& animated = panel->AddConfigured<Varnel::AnimatedUIObject>([&](Varnel::AnimatedUIObject& a)
                                                                    { a.animator = &animator; });
    Engine::GameObject* slot = Engine::GameObject::Create("Card Slot", panel);
    panel->SetActive(false);
    auto& notifier = holder->AddConfigured<Varnel::NotificationUI>(
        [&](Varnel::NotificationUI& n)
        {
            n.parent = &slot->GetTransform();
            n.animatedUI = &animated;
            n.uIClipPlayer = ui.uIClipPlayer;
        });
    ui.notifier = &notifier;
    return notifier;
}

// A card template: the element T on the root, and a text child for each name.
template <typename T> T& CardTemplate(const std::string& name)
{
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(name);
    return root->AddComponent<T>();
}

inline Engine::Text* TextChild(Engine::GameObject& parent, const std::string& name)
{
    return &Engine::GameObject::Create(name, &parent)->AddComponent<Engine::Text>();
}

inline Engine::Image* ImageChild(Engine::GameObject& parent, const std::string& name)
{
    return &Engine::GameObject::Create(name, &parent)->AddComponent<Engine::Image>();
}

} // namespace VarnelTest
