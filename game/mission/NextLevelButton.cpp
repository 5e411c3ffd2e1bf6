/*
 * Advances the level selection on a click and loads the scene that belongs to it.
 */
#include "game/mission/NextLevelButton.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

void NextLevelButton::Start()
{
    if (Engine::Button* button = GetComponent<Engine::Button>())
    {
        button->onClick.Add([this] { HandleOnClick(); }, this);
    }
}

void NextLevelButton::LoadNextLevel()
{
    LevelManager* levels = LevelManager::Instance();
    if (!levels)
    {
        return;
    }
    // The selection has to move before SceneToLoad is asked, so that the answer is for the next
    // level.
    levels->SetNextLevel();
    if (GameManager* root = GameManager::Instance())
    {
        root->LoadScene(levels->SceneToLoad());
    }
}

} // namespace Varnel
