#pragma once

#include "engine/core/Component.h"
#include "game/levels/LevelScene.h"

namespace Varnel
{

// Holds the level catalogue across scene loads and remembers the selected scene and level.
// Only the selection lives here so far; the catalogue and unlocking come with the levels.
class LevelManager : public Engine::Component
{
public:
    static LevelManager* Instance() { return m_Instance; }

    void Awake() override;
    void OnDestroy() override;

    LevelScene* ActiveScene() const { return m_ActiveScene; }
    void SetActiveScene(LevelScene* scene) { m_ActiveScene = scene; }
    Level* ActiveLevel() const { return m_ActiveScene ? m_ActiveScene->CurrentLevel() : nullptr; }

private:
    inline static LevelManager* m_Instance = nullptr;
    LevelScene* m_ActiveScene = nullptr;
};

} // namespace Varnel
