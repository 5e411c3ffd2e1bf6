/*
 * Turns each health update from the base watcher into a dial fill and a percent text; with maxSize
 * 0.8, 50 of 100 health gives fill 0.4 and "50 %".
 */
#include "game/player/PlayerHealthMeter.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Varnel
{

void PlayerHealthMeter::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(meter);
    map.Remap(text);
}

void PlayerHealthMeter::HandleOnPlayerHealthUpdated(float current, float full)
{
    newPercent = Fraction(current, full);
    if (meter)
    {
        meter->fillAmount = newPercent * maxSize;
    }
    if (text)
    {
        text->SetText(Percent(newPercent));
    }
}

} // namespace Varnel
