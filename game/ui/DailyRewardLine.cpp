/*
 * Shows a granted daily reward on a label and hides it after a real-time wait. The handler fills
 * the label, raises a counter and hands the new value to the hiding sequence, which acts only if
 * no later reward has been shown. The subscription lasts from Awake to OnDestroy.
 */
#include "game/ui/DailyRewardLine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/economy/Rewardable.h"

namespace Varnel
{

void DailyRewardLine::Awake()
{
    Rewardable::OnRewardGranted.Add([this](const RewardGrant& grant) { HandleOnRewardGranted(grant); }, this);
    if (label)
    {
        label->GetGameObject().SetActive(false);
    }
}

void DailyRewardLine::OnDestroy()
{
    Rewardable::OnRewardGranted.RemoveOwner(this);
}

void DailyRewardLine::HandleOnRewardGranted(const RewardGrant& grant)
{
    // The event carries other kinds of reward too; those leave the label untouched.
    if (grant.kind != RewardGrant::Kind::Daily || !label)
    {
        return;
    }
    // The pop-up's two-line title on one line.
    std::string title = grant.title;
    // A title with DAY 2 and REWARD on separate lines becomes DAY 2 REWARD.
    std::replace(title.begin(), title.end(), '\n', ' ');
    label->SetText(title + ": " + grant.text);
    label->color = grant.shade;
    label->GetGameObject().SetActive(true);
    const std::uint64_t shown = ++m_Shown;
    if (GetGameObject().ActiveInHierarchy())
    {
        StartSequence(HideLater(shown));
    }
}

Engine::Sequence DailyRewardLine::HideLater(std::uint64_t shown)
{
    co_await Engine::WaitRealSeconds{showSeconds};
    if (shown == m_Shown && label)
    {
        label->GetGameObject().SetActive(false);
    }
}

void DailyRewardLine::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(label);
}

} // namespace Varnel
