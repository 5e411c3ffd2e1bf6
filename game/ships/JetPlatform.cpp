/*
 * Passes the browsing calls on to the ship manager and keeps no selection of its own; without a
 * manager they do nothing and the getter returns null.
 */
#include "game/ships/JetPlatform.h"

#include "engine/core/GameObject.h"
#include "game/ships/ShipManager.h"

namespace Varnel
{

void JetPlatform::Start()
{
    if (manager)
    {
        manager->ShowAllShipsAtObject(GetGameObject(), GetGameObject().Layer());
    }
}

Ship* JetPlatform::GetSelectedShip() const
{
    return manager ? manager->GetHighlightedShip() : nullptr;
}

void JetPlatform::ShowNextShip()
{
    if (manager)
    {
        manager->ShowNextShip();
    }
}

void JetPlatform::ShowPreviousShip()
{
    if (manager)
    {
        manager->ShowPreviousShip();
    }
}

void JetPlatform::ResetShip()
{
    if (manager)
    {
        manager->ResetShip();
    }
}

} // namespace Varnel
