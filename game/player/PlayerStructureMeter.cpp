/*
 * Scales the bar's width by the health fraction on each update: 30 of 120 health with maxSize 500
 * gives 125 reference pixels, and a full value of 0 gives width 0.
 */
#include "game/player/PlayerStructureMeter.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Varnel
{

void PlayerStructureMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(structureMeter);
}

void PlayerStructureMeter::HandleOnPlayerHealthUpdated(float current, float full)
{
    newPercent = Fraction(current, full);
    Engine::RectTransform* bar = structureMeter ? structureMeter->GetRectTransform() : nullptr;
    if (bar)
    {
        bar->sizeDelta.x = maxSize * newPercent;
    }
}

} // namespace Varnel
