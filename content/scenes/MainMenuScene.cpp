#include "content/scenes/SceneRoot.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameSceneManager.h"

namespace Varnel::Content
{

void BuildMainMenuScene()
{
    BuildSceneRoot();
    GameManager::SetGamePaused(false);
}

} // namespace Varnel::Content
