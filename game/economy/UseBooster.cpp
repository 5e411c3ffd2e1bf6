/*
 * Ties a button to one booster: a click uses it, then Set recounts the inventory and refreshes the
 * button and the "x3" style label.
 */
#include "game/economy/UseBooster.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/economy/Booster.h"

namespace Varnel
{

void UseBooster::Start()
{
    if (m_Btn)
    {
        m_Btn->onClick.Add([this] { HandleOnClick(); }, this);
    }
    Set(booster);
}

void UseBooster::Set(Booster* value)
{
    booster = value;
    // Without a booster the count is 0, which disables the button and shows "x0".
    const int owned = booster ? Data::PlayerInventoryDataController::Instance().Count(booster->Id()) : 0;
    if (m_Btn)
    {
        m_Btn->interactable = owned > 0;
    }
    if (count)
    {
        count->SetText("x" + std::to_string(owned));
    }
}

void UseBooster::HandleOnClick()
{
    if (!booster)
    {
        return;
    }
    booster->Use();
    // Setting the same booster again rereads the count, so using the last one disables the button.
    Set(booster);
}

} // namespace Varnel
