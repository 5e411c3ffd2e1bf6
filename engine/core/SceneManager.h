#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine
{

// Scenes are named builders that create the scene's objects. Loading is single-mode:
// the old scene's objects (except those kept across loads) are destroyed before the
// builder of the new one runs.
class SceneManager
{
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& path, Builder builder);
    static bool IsRegistered(const std::string& path);
    // Every registered path, sorted.
    static std::vector<std::string> RegisteredPaths();
    static void UnregisterAll();

    // Null, with a log line, when no scene has that path.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& path);
    // Replaces the scene now (start-up, tools, tests). False for an unknown path.
    static bool LoadScene(const std::string& path);

    static const std::string& ActiveSceneName() { return m_ActiveScene; }
    // Loads completed since start-up.
    static int LoadCount() { return m_LoadCount; }

    // Frame loop: advances the pending load (one step per frame).
    static void Tick();

    // Load steps until 0.9: a load takes this many frames before it can activate.
    static constexpr int LoadingFrames = 3;

private:
    static void Activate(const std::string& path);

    inline static std::map<std::string, Builder> m_Builders;
    inline static std::shared_ptr<AsyncOperation> m_Pending;
    inline static std::string m_ActiveScene;
    inline static int m_LoadCount = 0;
};

} // namespace Engine
