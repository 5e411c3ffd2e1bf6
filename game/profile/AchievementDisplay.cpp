/*
 * Fills one achievement row and pays out its reward. SetAchievementData stores the id that
 * SetProgress compares against and CollectReward records, so it has to come before both. The
 * reward unit and amount from SetReward are held until the button is pressed, and the profile's
 * list of collected ids decides whether a completed achievement still offers its reward. Each
 * widget is optional and is skipped when null.
 */
#include "game/profile/AchievementDisplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerProfileDataController.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/profile/AchievementList.h"
#include "platform/services/GamesServicesTypes.h"

namespace Varnel::Profile
{

void AchievementDisplay::Start()
{
    if (collectButton)
    {
        collectButton->onClick.Add([this] { CollectReward(); }, this);
    }
}

void AchievementDisplay::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(icon);
    map.Remap(title);
    map.Remap(description);
    map.Remap(meter);
    map.Remap(progressText);
    map.Remap(rewardIcon);
    map.Remap(rewardText);
    map.Remap(clearOverlay);
    map.Remap(collectButton);
}

void AchievementDisplay::SetAchievementData(const Platform::AchievementDescription* achievement,
                                            const AchievementList& family)
{
    if (icon)
    {
        icon->sprite = family.achievementIcon;
        icon->color = family.achievmentShade;
    }
    if (title)
    {
        title->color = family.achievmentShade;
    }
    if (meter)
    {
        meter->color = family.achievmentShade;
    }
    if (progressText)
    {
        progressText->color = family.achievmentShade;
    }
    if (!achievement)
    {
        // The family's icon and colours are applied by now, but the title, the description and the
        // stored id keep their earlier values.
        return;
    }
    if (title)
    {
        title->SetText(Engine::ToUpper(achievement->title));
    }
    if (description)
    {
        description->SetText(achievement->unachievedDescription);
    }
    m_Id = achievement->id;
}

void AchievementDisplay::SetProgress(const Platform::AchievementProgress* progress)
{
    if (!progress)
    {
        if (meter)
        {
            meter->fillAmount = 0.0f;
        }
        if (progressText)
        {
            progressText->SetText("0 %");
        }
        // Only the button changes here; the overlay and the reward widgets keep their state.
        EnableCollect(false);
        return;
    }
    if (progress->id != m_Id)
    {
        return;
    }
    if (progress->completed)
    {
        const auto& collected = Data::PlayerProfileDataController::Instance().CollectedAchievements();
        const bool done = std::find(collected.begin(), collected.end(), m_Id) != collected.end();
        SetCollected(done);
    }
    else
    {
        SetCollected(false);
        // SetCollected(false) has just enabled the button, so this call must follow it, or an
        // unfinished achievement could be collected.
        EnableCollect(false);
    }
    if (meter)
    {
        // The fill is held to 0..1: 45 percent gives 0.45 and 120 gives 1, while the text below
        // shows the unclamped percentage.
        meter->fillAmount = static_cast<float>(std::clamp(progress->percentCompleted / 100.0, 0.0, 1.0));
    }
    if (progressText)
    {
        progressText->SetText(std::to_string(static_cast<int>(std::nearbyint(progress->percentCompleted))) +
                              " %");
    }
}

void AchievementDisplay::SetReward(const PurchaseUnit* unit, int amount)
{
    // The unit is kept by pointer and read again in CollectReward, so it must stay alive until
    // then or be replaced by another call.
    m_Unit = unit;
    m_Amount = amount;
    if (rewardIcon)
    {
        rewardIcon->sprite = unit ? unit->icon : "";
        rewardIcon->color = unit ? unit->shade : rewardIcon->color;
    }
    if (rewardText)
    {
        rewardText->SetText(MoneyManager::GroupThousands(amount, 0));
    }
}

void AchievementDisplay::CollectReward()
{
    // The id is empty until SetAchievementData has stored one, so there is nothing to mark as
    // collected.
    if (m_Id.empty())
    {
        return;
    }
    Data::PlayerProfileDataController::Instance().CollectAchievement(m_Id);
    MoneyManager* money = MoneyManager::Instance();
    if (money && m_Unit)
    {
        money->Deposit(*m_Unit, static_cast<float>(m_Amount));
    }
    // Hides the reward and closes the button at once, without waiting for the next SetProgress.
    SetCollected(true);
}

void AchievementDisplay::SetCollected(bool collected)
{
    if (rewardIcon)
    {
        rewardIcon->GetGameObject().SetActive(!collected);
    }
    if (rewardText)
    {
        rewardText->GetGameObject().SetActive(!collected);
    }
    if (clearOverlay)
    {
        clearOverlay->SetActive(collected);
    }
    EnableCollect(!collected);
}

void AchievementDisplay::EnableCollect(bool enabled)
{
    if (collectButton)
    {
        collectButton->interactable = enabled;
    }
}

} // namespace Varnel::Profile
