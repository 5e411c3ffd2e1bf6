#include "game/player/PlayerMissileMeter.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Varnel
{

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
        bar->sizeDelta.x = static_cast<float>(count) * WidthPerMissile;
    }
}

} // namespace Varnel
