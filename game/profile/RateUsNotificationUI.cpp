/*
 * Ties a scene's card to the shared rate prompt: the prompt's events switch the card on and off,
 * and the card's Rate and Dismiss calls go back to the prompt.
 */
#include "game/profile/RateUsNotificationUI.h"

#include "engine/core/GameObject.h"
#include "game/profile/RateUsNotification.h"

namespace Varnel::Profile
{

void RateUsNotificationUI::Awake()
{
    if (!notification)
    {
        return;
    }
    // The handler captures this, so it is registered with this as owner; OnDestroy removes it by
    // that key before the pointer goes stale.
    notification->OnShow.Add(
        [this]
        {
            if (card)
            {
                card->SetActive(true);
            }
        },
        this);
    notification->OnDismiss.Add(
        [this]
        {
            if (card)
            {
                card->SetActive(false);
            }
        },
        this);
}

void RateUsNotificationUI::OnDestroy()
{
    if (notification)
    {
        notification->OnShow.RemoveOwner(this);
        notification->OnDismiss.RemoveOwner(this);
    }
}

void RateUsNotificationUI::Rate()
{
    if (notification)
    {
        notification->Rate();
    }
}

void RateUsNotificationUI::Dismiss()
{
    if (notification)
    {
        notification->Dismiss();
    }
}

} // namespace Varnel::Profile
