/*
 * Asks the suggestion source for a ship each time the panel is enabled with the game manager
 * ready, and sets the message and buttons to match.
 */
#include "game/mission/LoseGamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace Varnel
{

void LoseGamePanel::OnEnable()
{
    // Ownership and tiers come from the save; before it arrives any suggestion would be a guess.
    GameManager* root = GameManager::Instance();
    if (root && root->Ready())
    {
        Suggest();
    }
}

void LoseGamePanel::Suggest()
{
    // Calling an empty std::function throws, so a source that is not set is treated like one that
    // finds nothing.
    ship = suggestShip ? suggestShip() : nullptr;
    if (!ship)
    {
        if (message)
        {
            message->SetText("");
        }
        return;
    }
    if (buyShipButton)
    {
        buyShipButton->SetActive(true);
    }
    if (buyKitButton)
    {
        buyKitButton->SetActive(false);
    }
    if (message)
    {
        message->SetText("BUY NEW SHIP");
    }
}

void LoseGamePanel::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(buyKitButton);
    map.Remap(buyShipButton);
    map.Remap(message);
}

} // namespace Varnel
