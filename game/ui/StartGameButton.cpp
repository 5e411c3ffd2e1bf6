/*
 * A click loads the scene that the level manager names for the active level. Both managers are
 * looked up at click time, so a level chosen after Start counts; with no active level the click is
 * ignored.
 */
#include "game/ui/StartGameButton.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

void StartGameButton::Start()
{
    if (Engine::Button* button = GetComponent<Engine::Button>())
    {
        button->onClick.Add([this] { HandleOnClick(); }, this);
    }
}

void StartGameButton::HandleOnClick()
{
    LevelManager* levels = LevelManager::Instance();
    if (!levels || !levels->ActiveLevel())
    {
        return;
    }
    if (GameManager* root = GameManager::Instance())
    {
        root->LoadScene(levels->SceneToLoad());
    }
}

} // namespace Varnel
