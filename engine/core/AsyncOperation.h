#pragma once

#include <string>

namespace Engine
{

// The state of a scene load. Progress climbs to 0.9 while the scene "loads" and stays
// there until activation is allowed; the switch then happens at the start of a frame
// and progress becomes 1 with IsDone.
class AsyncOperation
{
public:
    explicit AsyncOperation(std::string scenePath) : m_ScenePath(std::move(scenePath)) {}

    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    bool AllowSceneActivation() const { return m_AllowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }
    const std::string& ScenePath() const { return m_ScenePath; }

private:
    friend class SceneManager;
    std::string m_ScenePath;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_AllowSceneActivation = true;
};

} // namespace Engine
