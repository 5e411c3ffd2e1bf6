/*
 * Subscribes to the missile count of the jet's combat controller at start and writes each count
 * into a text and a bar width. The handle taken at start is used again at removal, so the
 * subscription ends on the controller it began on. Either display element may be absent.
 */
#include "game/player/PlayerMissileMeter.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombatController.h"

namespace Varnel
{

void PlayerMissileMeter::Start()
{
    Player* player = Player::Instance();
    PlayerCombatController* controller = player ? player->CombatController() : nullptr;
    if (!controller)
    {
        return;
    }
    m_Controller = controller;
    controller->OnPlayerMissilesUpdated.Add([this](int count) { HandleOnPlayerMissilesUpdated(count); },
                                            this);
    // The controller may have counted before this meter started.
    if (controller->FreeMissiles() >= 0)
    {
        // Zero is shown too; a negative count leaves the authored look until the next event.
        HandleOnPlayerMissilesUpdated(controller->FreeMissiles());
    }
}

void PlayerMissileMeter::OnDestroy()
{
    if (PlayerCombatController* controller = m_Controller.Get())
    {
        controller->OnPlayerMissilesUpdated.RemoveOwner(this);
    }
}

void PlayerMissileMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(missileMeter);
    map.Remap(missileCount);
}

void PlayerMissileMeter::HandleOnPlayerMissilesUpdated(int count)
{
    if (missileCount)
    {
        missileCount->SetText(std::to_string(count));
    }
    Engine::RectTransform* bar = missileMeter ? missileMeter->GetRectTransform() : nullptr;
    if (bar)
    {
        // Three missiles give 3 x 16 = 48 reference pixels; the height is left alone.
        bar->sizeDelta.x = static_cast<float>(count) * WidthPerMissile;
    }
}

} // namespace Varnel
