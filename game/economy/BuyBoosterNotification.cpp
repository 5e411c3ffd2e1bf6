/*
 * Fills a card with a booster's title and icon and displays it. The overload taking a booster
 * stores it and calls the plain Show, which reads it back from the field.
 */
#include "game/economy/BuyBoosterNotification.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Booster.h"
#include "game/economy/BuyBoosterNotificationUI.h"

namespace Varnel
{

void BuyBoosterNotificationUI::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(nameText);
    map.Remap(icon);
}

void BuyBoosterNotification::Show(Booster& obtained)
{
    booster = &obtained;
    Show();
}

void BuyBoosterNotification::Show()
{
    BuyBoosterNotificationUI* card = InstanceAs<BuyBoosterNotificationUI>();
    // Without a card of the expected type nothing is displayed, but the booster stays stored for a
    // later Show.
    if (!card)
    {
        return;
    }
    if (booster && card->nameText)
    {
        card->nameText->SetText(booster->Title());
    }
    if (booster && card->icon)
    {
        card->icon->sprite = booster->Icon();
    }
    Display(card);
}

} // namespace Varnel
