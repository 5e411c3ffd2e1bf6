/*
 * Fills a ship's card with its tier, rank and title and passes it to the base class for display.
 * Text fields left unset on the card are skipped.
 */
#include "game/ships/ShipNotification.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/ships/ShipNotificationUI.h"
#include "game/ships/Ship.h"

namespace Varnel
{

void ShipNotificationUI::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(tier);
    map.Remap(rank);
    map.Remap(nameText);
}

std::string ShipNotification::RankText(int rank)
{
    return fmt::format("RANK {:02}", rank);
}

void ShipNotification::Show(Ship& subject)
{
    // Recorded before the card is looked up, so it changes even when there is no card to show.
    ship = &subject;
    ShipNotificationUI* card = InstanceAs<ShipNotificationUI>();
    if (!card)
    {
        return;
    }
    if (card->tier)
    {
        card->tier->SetText("TIER " + std::to_string(subject.tier));
    }
    if (card->rank)
    {
        // Rank is computed from the stats at this moment, so upgrades must be applied before the
        // card is shown.
        card->rank->SetText(RankText(subject.stat.Rank()));
    }
    if (card->nameText)
    {
        card->nameText->SetText(subject.title);
    }
    Display(card);
}

} // namespace Varnel
