/*
 * Binds the button on the same object at start, so that a click asks the game manager to quit;
 * without a button or a manager nothing happens.
 */
#include "game/ui/QuitGame.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace Varnel
{

void QuitGame::Start()
{
    if (Engine::Button* button = GetComponent<Engine::Button>())
    {
        button->onClick.Add([this] { HandleOnClick(); }, this);
    }
}

void QuitGame::HandleOnClick()
{
    if (GameManager* root = GameManager::Instance())
    {
        root->Quit();
    }
}

} // namespace Varnel
