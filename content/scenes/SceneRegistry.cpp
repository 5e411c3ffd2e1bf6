#include "content/scenes/SceneRegistry.h"

#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"

namespace Varnel::Content
{

void BuildMainMenuScene();

void RegisterScenes()
{
    Engine::SceneManager::Register(SceneNamesExtension::ToValueString(SceneNames::MainMenu), BuildMainMenuScene);
}

} // namespace Varnel::Content
