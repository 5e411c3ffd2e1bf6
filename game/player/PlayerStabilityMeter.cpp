/*
 * Shows each shield update as percent text and dial fill, both from one fraction kept in
 * newPercent; 25 of 100 shield gives "25 %" and, with StabilityMaxFillAmount 0.5, a fill of 0.125.
 */
#include "game/player/PlayerStabilityMeter.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Varnel
{

void PlayerStabilityMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(StabilityMeter);
    map.Remap(StabilityCount);
}

void PlayerStabilityMeter::HandleOnPlayerShieldUpdated(float current, float full)
{
    newPercent = Fraction(current, full);
    if (StabilityCount)
    {
        StabilityCount->SetText(Percent(newPercent));
    }
    if (StabilityMeter)
    {
        StabilityMeter->fillAmount = StabilityMaxFillAmount * newPercent;
    }
}

} // namespace Varnel
