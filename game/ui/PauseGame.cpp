#include "game/ui/PauseGame.h"

#include "engine/core/ReferenceMap.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/mission/GameplayManager.h"

namespace Varnel
{

void PauseGame::Start()
{
    if (!pauseBtn)
    {
        pauseBtn = GetComponent<Engine::Button>();
    }
    if (pauseBtn)
    {
        pauseBtn->onClick.Add([this] { HandleOnClick(); }, this);
    }
}

void PauseGame::Update()
{
    if (pauseBtn && Engine::Input::PauseKeyDown())
    {
        pauseBtn->Press();
    }
}

void PauseGame::HandleOnClick()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->SetGamePaused(true);
    }
}

void PauseGame::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(pauseBtn);
}

} // namespace Varnel
