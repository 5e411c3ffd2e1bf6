/*
 * Waits until a card can be shown, shows the command line's text once and destroys its own object.
 */
#include "app/varnel/CommandLineNotification.h"

#include "engine/core/GameObject.h"
#include "game/core/NotificationCenter.h"

namespace VarnelApp
{

void CommandLineNotification::Update()
{
    if (!Varnel::NotificationCenter::Sink() || !Varnel::NotificationCenter::Message())
    {
        return;
    }
    // Only the first bar splits: "A|B|C" gives the title "A" and the message "B|C".
    const std::size_t bar = text.find('|');
    const std::string title = bar == std::string::npos ? std::string("NOTICE") : text.substr(0, bar);
    const std::string message = bar == std::string::npos ? text : text.substr(bar + 1);
    Varnel::NotificationCenter::ShowMessage(title, message);
    Engine::GameObject::Destroy(&GetGameObject());
}

} // namespace VarnelApp
