#include "game/ui/PauseGame.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/AnimatedUIObject.h"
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
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->OnGamePause.Add([this](bool paused) { HandleOnGamePause(paused); }, this);
    }
    Engine::Application::OnFocusChanged().Add([this](bool focused) { HandleOnFocusChanged(focused); }, this);
}

void PauseGame::Update()
{
    if (pauseBtn && Engine::Input::PauseKeyDown())
    {
        pauseBtn->Press();
    }
}

void PauseGame::OnDestroy()
{
    Engine::Application::OnFocusChanged().RemoveOwner(this);
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->OnGamePause.RemoveOwner(this);
    }
}

void PauseGame::HandleOnClick()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    // Only a mission in flight pauses: the briefing, the revive offer and the results have
    // stopped the clock already and are on screen themselves.
    if (!gameplay || gameplay->GamePaused())
    {
        return;
    }
    gameplay->SetGamePaused(true);
    AnimatedUIObject::SetShown(pausePanel, true);
}

void PauseGame::HandleOnGamePause(bool paused)
{
    // Whatever resumes the mission (the panel's resume, the briefing's FLY, a revive) takes
    // the panel down with the pause.
    if (!paused)
    {
        AnimatedUIObject::SetShown(pausePanel, false);
    }
}

void PauseGame::HandleOnFocusChanged(bool focused)
{
    // The player looked away: the mission waits on the pause panel for them to resume it
    // themselves, as the focus coming back would catch them unready.
    if (!focused)
    {
        HandleOnClick();
    }
}

void PauseGame::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(pauseBtn);
    map.Remap(pausePanel);
}

} // namespace Varnel
