#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Varnel
{

// The base of every pop-up card. A card asks to be closed through Dismiss(); the scene's
// notifier hears OnDismiss and slides it away.
class NotificationUIElement : public Engine::Component
{
public:
    // Authored: a card that is not dismissable ignores every request to close it.
    bool Dismissable = true;
    // Authored: real seconds the card stays before it closes by itself; 0 keeps it up
    // until the player dismisses it.
    float showSeconds = 4.0f;

    Engine::Event<> OnDismiss;

    // Raises OnDismiss when the card is dismissable.
    void Dismiss();

    // Set by the notifier while the card waits in its queue or is on screen, so that a
    // notification fills a free card instead of rewriting one the player has not seen.
    bool InUse() const { return m_InUse; }
    void SetInUse(bool inUse) { m_InUse = inUse; }

    void OnDestroy() override { OnDismiss.Clear(); }

private:
    bool m_InUse = false;
};

} // namespace Varnel
