/*
 * Shows one destructible's health as an image fill, a scaled bar and a percentage, whichever of
 * them are set. Start records the bar's full size and subscribes; from then on the display changes
 * only when the destructible raises a new fraction.
 */
#include "game/player/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Destructible.h"

namespace Varnel
{

namespace
{
// Float noise in a fraction (0.57 * 100 = 57.0000005) must not round a whole percent up.
constexpr float PercentSlack = 1e-4f;
} // namespace

void HealthBar::Start()
{
    if (fillBar)
    {
        // Later scales are computed from this one, never from the current one, so repeated changes
        // don't compound.
        m_FullScale = fillBar->LocalScale();
    }
    if (!destructible)
    {
        return;
    }
    m_Watched = destructible;
    destructible->OnHealthPercentChanged.Add(
        [this](float fraction) { HandleOnHealthPercentChanged(fraction); }, this);
}

void HealthBar::OnDestroy()
{
    if (Combat::Destructible* watched = m_Watched.Get())
    {
        watched->OnHealthPercentChanged.RemoveOwner(this);
    }
}

void HealthBar::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(meter);
    map.Remap(text);
    map.Remap(fillBar);
    map.Remap(destructible);
}

void HealthBar::HandleOnHealthPercentChanged(float fraction)
{
    if (meter)
    {
        meter->fillAmount = fraction;
    }
    if (fillBar)
    {
        // The clamp keeps a fraction below 0 from mirroring the bar.
        fillBar->SetLocalScale(
            glm::vec3(m_FullScale.x * std::clamp(fraction, 0.0f, 1.0f), m_FullScale.y, m_FullScale.z));
    }
    if (text)
    {
        // A fraction of 0.001 still shows 1%, and exactly 0 shows 0%.
        const int percent = static_cast<int>(std::ceil(fraction * 100.0f - PercentSlack));
        text->SetText(std::to_string(percent) + "%");
    }
}

} // namespace Varnel
