/*
 * Checks the scene path, then the world index, then the level against the loaded content, and
 * returns a message for the first that does not fit. Each message lists the values that would be
 * accepted.
 */
#include "app/varnel/SceneOptions.h"

#include <spdlog/fmt/fmt.h>

#include "content/course/LevelCatalogue.h"
#include "engine/core/SceneManager.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"

namespace VarnelApp
{

std::optional<std::string> CheckSceneOptions(const Options& options)
{
    if (!Engine::SceneManager::IsRegistered(options.scene))
    {
        std::string known;
        for (const std::string& path : Engine::SceneManager::RegisteredPaths())
        {
            // The first path opens with a quote and later ones with a comma before it, giving "A",
            // "B".
            known += (known.empty() ? "\"" : ", \"") + path + "\"";
        }
        return fmt::format("--scene \"{}\": no scene has this path (the scenes are {})", options.scene,
                           known);
    }
    // The world and level matter to the bot only, but a value past the catalogue is wrong either way.
    const Varnel::LevelLibrary* library = Varnel::Content::LevelCatalogue::Instance().Library();
    const int worlds = library ? library->Count() : 0;
    // Without a library the count is 0, so even the default index 0 is refused here, before the
    // library is used below.
    if (options.sceneIndex >= worlds)
    {
        return fmt::format("--scene-index {}: the catalogue has {} worlds (0 to {})", options.sceneIndex,
                           worlds, worlds - 1);
    }
    const Varnel::LevelScene* world = library->GetScene(options.sceneIndex);
    const int levels = world ? world->LevelCount() : 0;
    // A world with 3 levels takes 0 to 2, so level 3 is refused; a null world counts as having
    // none.
    if (options.level >= levels)
    {
        return fmt::format("--level {}: world {} ({}) has {} levels (0 to {})", options.level,
                           options.sceneIndex, world ? world->Name() : std::string(), levels, levels - 1);
    }
    return std::nullopt;
}

} // namespace VarnelApp
