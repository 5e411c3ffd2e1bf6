#include "game/mission/LevelCompletedPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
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
}

void LevelCompletedPanel::HandleOnLevelCompleted()
{
    AnimatedUIObject::SetShown(gameCompletePanel, true);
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
    for (auto*& display : sideObjectiveDisplays)
    {
        map.Remap(display);
    }
}

} // namespace Varnel
