/*
 * Finds or makes a pop-up card and passes it to NotificationCenter. Instance() prefers the first
 * card not in use and otherwise copies the template; Display() ignores a null card.
 */
#include "game/core/Notification.h"

#include "engine/core/GameObject.h"
#include "game/core/NotificationCenter.h"

namespace Varnel
{

NotificationUIElement* Notification::Instance()
{
    // Cards of an earlier scene read as gone.
    std::erase_if(m_Cards, [](const Engine::Handle<NotificationUIElement>& card) { return !card; });
    for (const Engine::Handle<NotificationUIElement>& card : m_Cards)
    {
        // Returning a card does not mark it in use, so MessageNotification::Show can fill it and
        // Notification::Show then gets the same one.
        if (!card->InUse())
        {
            instance = card;
            return card.Get();
        }
    }
    if (!popUp)
    {
        return nullptr;
    }
    Engine::GameObject* copy = Engine::GameObject::Instantiate(*popUp);
    copy->SetActive(false);
    NotificationUIElement* card = copy->GetComponent<NotificationUIElement>();
    if (!card)
    {
        // A copy without the card component can't be used, so it is destroyed rather than left
        // behind.
        Engine::GameObject::Destroy(copy);
        return nullptr;
    }
    m_Cards.emplace_back(card);
    instance = card;
    return card;
}

void Notification::Show()
{
    Display(Instance());
}

void Notification::Display(NotificationUIElement* element)
{
    if (element)
    {
        NotificationCenter::Show(*element);
    }
}

} // namespace Varnel
