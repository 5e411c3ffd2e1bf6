/*
 * Polls whether a rewarded video can be shown, mirrors that in the button and its label, and
 * passes a click on to the reward.
 */
#include "game/ads/AdRewardButton.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdReward.h"

namespace Varnel::Ads
{

void AdRewardButton::Update()
{
    const int available = AdReward::Available() ? 1 : 0;
    // m_Shown starts at -1, which matches neither 0 nor 1, so the first Update writes both
    // widgets.
    if (available == m_Shown)
    {
        return;
    }
    m_Shown = available;
    if (button)
    {
        button->interactable = available == 1;
    }
    if (label)
    {
        label->SetText(available ? "WATCH AD" : "LOADING AD");
    }
}

void AdRewardButton::HandleOnClick()
{
    if (reward)
    {
        reward->ShowAd();
    }
}

void AdRewardButton::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(button);
    map.Remap(label);
}

} // namespace Varnel::Ads
