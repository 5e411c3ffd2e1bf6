/*
 * Collects the text of currency rewards as they are granted and shows it with the objectives'
 * results once the mission is won. Start subscribes both handlers. The reward text is written a
 * single time, when completion is announced, so a grant arriving later is stored but not
 * displayed.
 */
#include "game/mission/LevelCompletedPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/economy/Rewardable.h"
#include "game/core/AnimatedUIObject.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/ObjectiveDisplays.h"

namespace Varnel
{

void LevelCompletedPanel::Start()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->OnLevelCompleted.Add([this] { HandleOnLevelCompleted(); }, this);
    }
    // The level's rewards are paid just before the completion is announced.
    Rewardable::OnRewardGranted.Add([this](const RewardGrant& grant) { HandleOnRewardGranted(grant); }, this);
}

void LevelCompletedPanel::OnDestroy()
{
    // The reward event is static and outlives this panel, so a handler left on it would call into
    // a destroyed object.
    Rewardable::OnRewardGranted.RemoveOwner(this);
}

void LevelCompletedPanel::HandleOnRewardGranted(const RewardGrant& grant)
{
    if (grant.kind != RewardGrant::Kind::Currency && grant.kind != RewardGrant::Kind::LevelCurrency)
    {
        return;
    }
    // Grants are joined by three spaces, with none before the first: "+ 68 COINS" and then "+ 5
    // COINS" give "+ 68 COINS   + 5 COINS".
    m_Paid += (m_Paid.empty() ? "" : "   ") + grant.text;
}

void LevelCompletedPanel::HandleOnLevelCompleted()
{
    AnimatedUIObject::SetShown(gameCompletePanel, true);
    if (rewardText)
    {
        rewardText->SetText(m_Paid);
    }
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!gameplay)
    {
        return;
    }
    ObjectiveSystem::BindDisplays(mainObjectiveDisplay, gameplay->MainObjective(), sideObjectiveDisplays,
                                  gameplay->SideObjectives());
}

void LevelCompletedPanel::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(gameCompletePanel);
    map.Remap(mainObjectiveDisplay);
    map.Remap(rewardText);
    for (auto*& display : sideObjectiveDisplays)
    {
        map.Remap(display);
    }
}

} // namespace Varnel
