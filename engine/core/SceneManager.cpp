/*
 * Maps paths to builder functions and switches between them, either at once through LoadScene or
 * over several frames through LoadSceneAsync and Tick. Both ways end in Activate, which clears the
 * old objects before building the new ones.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine
{

void SceneManager::Register(const std::string& path, Builder builder) { m_Builders[path] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& path) { return m_Builders.contains(path); }

std::vector<std::string> SceneManager::RegisteredPaths()
{
    std::vector<std::string> paths;
    paths.reserve(m_Builders.size());
    for (const auto& entry : m_Builders)
    {
        paths.push_back(entry.first);
    }
    return paths;
}

void SceneManager::UnregisterAll()
{
    m_Builders.clear();
    m_Pending.reset();
    m_ActiveScene.clear();
    m_LoadCount = 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& path)
{
    if (!IsRegistered(path))
    {
        Log::Error("Scene '{}' couldn't be loaded: no scene has this path", path);
        return nullptr;
    }
    // A newer request replaces one still loading, as the last button pressed wins.
    m_Pending = std::make_shared<AsyncOperation>(path);
    // A displaced operation never becomes done, because Tick advances only the pending one.
    return m_Pending;
}

bool SceneManager::LoadScene(const std::string& path)
{
    if (!IsRegistered(path))
    {
        Log::Error("Scene '{}' couldn't be loaded: no scene has this path", path);
        return false;
    }
    Activate(path);
    return true;
}

void SceneManager::Tick()
{
    if (!m_Pending)
    {
        return;
    }
    const std::shared_ptr<AsyncOperation> operation = m_Pending;
    if (operation->m_Progress < 0.9f)
    {
        // Each Tick adds 0.3, giving 0.3, 0.6 and 0.9, so activation comes in the fourth Tick at
        // the earliest.
        operation->m_Progress = std::min(0.9f, operation->m_Progress + 0.9f / LoadingFrames);
        return;
    }
    if (!operation->m_AllowSceneActivation)
    {
        return;
    }
    // Cleared before activation so that a builder may request another scene without losing that
    // request; the local pointer keeps this operation alive.
    m_Pending.reset();
    Activate(operation->m_ScenePath);
    operation->m_Progress = 1.0f;
    operation->m_Done = true;
}

void SceneManager::Activate(const std::string& path)
{
    World& world = World::Instance();
    world.DestroySceneObjects();
    m_ActiveScene = path;
    Time::MarkSceneLoaded();
    // Copied, so the running function survives if the builder registers its own path again or
    // clears the registry.
    const Builder builder = m_Builders.at(path);
    world.BeginBuild();
    builder();
    world.EndBuild();
    ++m_LoadCount;
}

} // namespace Engine
