/*
 * Keeps one manager alive across scene loads and holds the selected scene, while the selected
 * level index stays inside that scene. Awake settles which manager stays, then Start ties the
 * first selection to the ready signal of the current root. Selection changes go through
 * SetActiveScene, or raise OnSelectedLevelChanged themselves when only the level moves. What
 * counts as finished is read from the save records, so the selection is meaningful only once the
 * save is ready.
 */
#include "game/levels/LevelManager.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/data/LevelSceneSaveData.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelSceneLibrary.h"

namespace Varnel
{

// Only the authored libraries are carried over. The copy starts with no selection, no ready
// subscription and just the empty handler, so listeners of the source do not hear the copy.
LevelManager::LevelManager(const LevelManager& other)
    : Component(other), levelLibrary(other.levelLibrary), levelSceneLibrary(other.levelSceneLibrary)
{
    OnSelectedLevelChanged.Add([] {});
}

void LevelManager::Awake()
{
    if (m_Instance && m_Instance != this)
    {
        // A second manager arrives with every visit of the main menu: the first one stays.
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    m_Instance = this;
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
}

void LevelManager::Start()
{
    // Keeps a manager that Awake turned away from subscribing and changing a selection of its own.
    if (m_Instance != this)
    {
        return;
    }
    GameManager* root = GameManager::Instance();
    if (!root)
    {
        return;
    }
    // Owned by the root of this scene: it is dropped with that scene, so later ready
    // signals (other scenes) never reselect behind the player's back.
    m_ReadySource = root;
    m_ReadyToken = root->OnReady.Add([this] { SetLowestUnlockedScene(); }, root);
    // A root that is already ready gets its selection at once instead of waiting for a signal.
    if (root->Ready())
    {
        SetLowestUnlockedScene();
    }
}

void LevelManager::OnDestroy()
{
    // The root may have gone with its scene, so the stored pointer is compared with the live
    // instance before it is used.
    if (m_ReadySource && GameManager::Instance() == m_ReadySource)
    {
        m_ReadySource->OnReady.Remove(m_ReadyToken);
    }
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
    OnSelectedLevelChanged.Clear();
    OnSelectedLevelChanged.Add([] {});
}

LevelScene* LevelManager::ActiveScene()
{
    if (!m_ActiveScene)
    {
        SetLowestUnlockedScene();
    }
    return m_ActiveScene;
}

void LevelManager::SetActiveScene(LevelScene* scene)
{
    m_ActiveScene = scene;
    OnSelectedLevelChanged.Raise();
}

int LevelManager::ActiveLevelSceneIndex() const
{
    if (!m_ActiveScene || !levelLibrary)
    {
        return -1;
    }
    return levelLibrary->GetSceneIndex(m_ActiveScene);
}

void LevelManager::SetActiveLevelSceneIndex(int index)
{
    SetActiveScene(levelLibrary ? levelLibrary->GetScene(index) : nullptr);
}

Level* LevelManager::ActiveLevel()
{
    LevelScene* scene = ActiveScene();
    return scene ? scene->CurrentLevel() : nullptr;
}

int LevelManager::TotalScore() const
{
    return Data::PlayerSceneStatDataController::Instance().TotalScore();
}

LevelScene* LevelManager::FirstScene() const
{
    return levelLibrary ? levelLibrary->FirstScene() : nullptr;
}

LevelScene* LevelManager::NextScene() const
{
    return levelLibrary ? levelLibrary->GetSceneAfter(m_ActiveScene) : nullptr;
}

bool LevelManager::OnLastScene() const
{
    // With four scenes only index 3 passes. No selection gives -1, which passes only when the
    // library is empty (-1 >= -1).
    return levelLibrary && ActiveLevelSceneIndex() >= levelLibrary->Count() - 1;
}

float LevelManager::LowestDifficulty() const
{
    const LevelScene* first = FirstScene();
    return first ? first->difficulty() : 1.0f;
}

std::string LevelManager::SceneToLoad()
{
    LevelScene* scene = ActiveScene();
    const Level* level = scene ? scene->CurrentLevel() : nullptr;
    if (!level || !levelSceneLibrary)
    {
        return {};
    }
    return levelSceneLibrary->GetLevelSceneName(level->type, scene->type);
}

// The level index is set before the event is raised, so listeners already see the right level. A
// null scene clears the selection.
void LevelManager::SetScene(LevelScene* scene, int levelIndex)
{
    if (scene)
    {
        scene->SetCurrentLevelIndex(levelIndex);
    }
    SetActiveScene(scene);
}

void LevelManager::SetNextLevel()
{
    LevelScene* scene = ActiveScene();
    if (!scene)
    {
        return;
    }
    if (!scene->OnLastLevel())
    {
        scene->SetNextLevel();
        // The scene stays the same and SetActiveScene is not called, so the change of level has to
        // be announced here.
        OnSelectedLevelChanged.Raise();
        return;
    }
    // Tested before NextScene, which wraps: the return to the first scene then does not depend on
    // its star threshold.
    if (OnLastScene())
    {
        SetScene(FirstScene(), 0);
        return;
    }
    LevelScene* next = NextScene();
    if (next && next->Unlocked())
    {
        SetScene(next, 0);
        return;
    }
    // The next scene still needs more stars, so the player is sent to the first scene with levels
    // left.
    SetLowestUnlockedScene();
}

void LevelManager::SetLowestUnlockedScene()
{
    LevelScene* first = FirstScene();
    // A first scene also proves that levelLibrary is set, which the loop below relies on.
    if (!first)
    {
        return;
    }
    if (!first->SaveData())
    {
        SetScene(first, 0);
        return;
    }
    for (LevelScene* scene : levelLibrary->scenes)
    {
        const Data::LevelSceneSaveData* record = scene ? scene->SaveData() : nullptr;
        if (!scene)
        {
            continue;
        }
        if (!record)
        {
            SetScene(scene, 0);
            return;
        }
        // With five levels, a highest index of 2 is below 4 and selects index 3. A highest index
        // of 4 means finished, and the search goes on.
        if (record->highestLevelIndex < scene->LevelCount() - 1)
        {
            SetScene(scene, record->highestLevelIndex + 1);
            return;
        }
    }
}

} // namespace Varnel
