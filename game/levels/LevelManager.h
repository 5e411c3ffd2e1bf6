#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/levels/LevelScene.h"

namespace Varnel
{

class GameManager;
class LevelLibrary;
class LevelSceneLibrary;

// Holds the level catalogue across scene loads, remembers the selected scene and level,
// selects the first unfinished level once the save is ready, moves on after a win and
// names the scene file of the selected mission. A second manager removes itself.
class LevelManager : public Engine::Component
{
public:
    LevelManager()
    {
        OnSelectedLevelChanged.Add([] {});
    }
    LevelManager(const LevelManager& other);

    Engine::Event<> OnSelectedLevelChanged;
    LevelLibrary* levelLibrary = nullptr;           // authored
    LevelSceneLibrary* levelSceneLibrary = nullptr; // authored

    static LevelManager* Instance() { return m_Instance; }

    // On creation: becomes Instance and survives scene loads, or removes itself.
    void Awake() override;
    // Once, in the first scene: the selection follows that scene's ready signal.
    void Start() override;
    void OnDestroy() override;

    // Runs the lowest-unlocked-scene selection first when nothing is selected; may
    // still be none.
    LevelScene* ActiveScene();
    // Stores and raises OnSelectedLevelChanged.
    void SetActiveScene(LevelScene* scene);
    // -1 when nothing is selected.
    int ActiveLevelSceneIndex() const;
    // The active scene's current level, or none.
    Level* ActiveLevel();

    int TotalScore() const;
    LevelScene* FirstScene() const;
    LevelScene* NextScene() const;
    bool OnLastScene() const;
    float LowestDifficulty() const;
    // The scene path of the selected mission; empty when nothing is selected or the
    // scene library has no entry for it.
    std::string SceneToLoad();

    void SetScene(LevelScene* scene, int levelIndex);
    // After a win: the next level, else the next scene, else the first unfinished one.
    void SetNextLevel();
    // The first scene in catalogue order that is not finished; unchanged when all are.
    void SetLowestUnlockedScene();

private:
    void SetActiveLevelSceneIndex(int index);

    inline static LevelManager* m_Instance = nullptr;
    LevelScene* m_ActiveScene = nullptr;
    GameManager* m_ReadySource = nullptr; // the root whose OnReady we follow, while it lives
    Engine::EventToken m_ReadyToken = 0;
};

} // namespace Varnel
