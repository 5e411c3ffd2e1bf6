/*
 * Builds the mission list from the level library and returns to the main screen when an entry is
 * clicked. Start ties Build to the game manager's ready event; each Build throws away the old
 * entries and instantiates new ones, which `instances` tracks for the next clearing. The entries
 * select their scene themselves, while this class only switches the panels.
 */
#include "game/levels/ShowScenes.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SelectScene.h"

namespace Varnel
{

std::string ShowScenes::FormatWhole(int value)
{
    // Widened before abs, because the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    // Works from the right so earlier insertions don't shift later positions: 1234567 gets commas
    // at 4 and then 1, giving "1,234,567". Three digits start at 0 and get none.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    {
        digits.insert(static_cast<std::size_t>(i), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

void ShowScenes::Start()
{
    GameManager* root = GameManager::Instance();
    if (!root)
    {
        return;
    }
    root->OnReady.Add([this] { Build(); }, this);
    // The save may have become ready before this subscription, so that case builds at once.
    if (root->Ready())
    {
        Build();
    }
}

void ShowScenes::OnDestroy()
{
    if (GameManager* root = GameManager::Instance())
    {
        root->OnReady.RemoveOwner(this);
    }
}

void ShowScenes::Build()
{
    if (starCountLabel)
    {
        starCountLabel->SetText(FormatWhole(Data::PlayerSceneStatDataController::Instance().TotalStars()));
    }
    // Cleared before the library check, so a missing library leaves an empty list, not stale
    // entries.
    ClearEntries();
    LevelManager* levels = LevelManager::Instance();
    if (!levels || !levels->levelLibrary)
    {
        return;
    }
    for (LevelScene* scene : levels->levelLibrary->scenes)
    {
        if (!scene)
        {
            continue;
        }
        // The lock state picks the template and completion picks the container, independently of
        // each other.
        SelectScene* entryTemplate = scene->Unlocked() ? unlockedSceneTemplate : lockedSceneTemplate;
        if (!entryTemplate)
        {
            continue;
        }
        Engine::GameObject* container = scene->Completed() ? completeSceneContainer : availableSceneContainer;
        Engine::GameObject* made = Engine::GameObject::Instantiate(entryTemplate->GetGameObject(), container);
        SelectScene* entry = made->GetComponent<SelectScene>();
        if (!entry)
        {
            continue;
        }
        entry->SetData(scene);
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (Engine::Button* button = entry->Btn())
        {
            button->onClick.Add([this] { HandleOnClickSceneButton(); }, this);
        }
        instances.push_back(entry);
    }
}

void ShowScenes::ClearEntries()
{
    for (SelectScene* entry : instances)
    {
        // Out of the lists at once; the objects go at the end of the frame.
        entry->GetGameObject().SetActive(false);
        entry->GetTransform().SetParent(nullptr);
        Engine::GameObject::Destroy(&entry->GetGameObject());
    }
    instances.clear();
}

void ShowScenes::HandleOnClickSceneButton()
{
    if (levelUI)
    {
        levelUI->Hide();
    }
    if (mainUI)
    {
        mainUI->Show();
    }
}

void ShowScenes::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(availableSceneContainer);
    map.Remap(completeSceneContainer);
    map.Remap(starCountLabel);
    map.Remap(mainUI);
    // The entry templates are left out and keep their pointers.
    map.Remap(levelUI);
}

} // namespace Varnel
