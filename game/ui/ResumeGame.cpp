/*
 * Hooks the button on its own object at start and hands each click to the gameplay manager; where
 * either is absent, nothing happens.
 */
#include "game/ui/ResumeGame.h"

#include "engine/ui/Button.h"
#include "game/mission/GameplayManager.h"

namespace Varnel
{

void ResumeGame::Start()
{
    if (Engine::Button* button = GetComponent<Engine::Button>())
    {
        button->onClick.Add([this] { HandleOnClick(); }, this);
    }
}

void ResumeGame::HandleOnClick()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->ResumeGame();
    }
}

} // namespace Varnel
