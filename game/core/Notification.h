#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/core/NotificationBase.h"
#include "game/core/NotificationUIElement.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

// A notification with a pop-up card made from its template on first use in a scene and
// reused after; the next scene gets a fresh card, since the old one went with its scene.
// While the card waits in the notifier's queue or is on screen, a second card is made, so
// two announcements in a row keep their own texts.
class Notification : public NotificationBase
{
public:
    // Authored: a template whose root carries the card's NotificationUIElement.
    Engine::GameObject* popUp = nullptr;
    // The card filled last in the current scene, or none.
    Engine::Handle<NotificationUIElement> instance;

    // A free card (inactive when new), made when every card is in use; none without a template.
    NotificationUIElement* Instance();
    template <typename T> T* InstanceAs() { return dynamic_cast<T*>(Instance()); }

    // Hands the card, as it is filled now, to the scene's notifier.
    void Show() override;

protected:
    static void Display(NotificationUIElement* element);

private:
    std::vector<Engine::Handle<NotificationUIElement>> m_Cards;
};

} // namespace Varnel
