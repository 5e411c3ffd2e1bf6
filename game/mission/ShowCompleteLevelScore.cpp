/*
 * Writes the current mission score into a text, both when the component is enabled and when the
 * level is completed.
 */
#include "game/mission/ShowCompleteLevelScore.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/economy/MoneyManager.h"
#include "game/mission/GameplayManager.h"

namespace Varnel
{

void ShowCompleteLevelScore::Start()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        // The component may have been enabled before the win, so the event refreshes the number.
        gameplay->OnLevelCompleted.Add([this] { Refresh(); }, this);
    }
}

void ShowCompleteLevelScore::Refresh()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (gameplay && scoreCount)
    {
        scoreCount->SetText(MoneyManager::GroupThousands(gameplay->GetScore(), 0));
    }
}

void ShowCompleteLevelScore::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(scoreCount);
}

} // namespace Varnel
