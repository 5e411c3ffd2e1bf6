/*
 * Writes the active scene's picture, name and level position into the button's widgets. Start
 * subscribes ShowLevel to level changes and calls it once, since the current selection may have
 * been made earlier. OnDestroy removes the subscription by its stored token.
 */
#include "game/levels/SelectedLevelDisplayButton.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

void SelectedLevelDisplayButton::Start()
{
    LevelManager* levels = LevelManager::Instance();
    if (!levels)
    {
        return;
    }
    m_Subscription = levels->OnSelectedLevelChanged.Add([this] { ShowLevel(); }, this);
    m_Subscribed = true;
    ShowLevel();
}

void SelectedLevelDisplayButton::OnDestroy()
{
    // The manager may be gone by now, or may have been absent at start, when no token was stored.
    if (LevelManager* levels = LevelManager::Instance(); levels && m_Subscribed)
    {
        levels->OnSelectedLevelChanged.Remove(m_Subscription);
    }
}

void SelectedLevelDisplayButton::ShowLevel()
{
    LevelManager* levels = LevelManager::Instance();
    LevelScene* scene = levels ? levels->ActiveScene() : nullptr;
    // With no active scene the widgets keep what they showed before.
    if (!scene)
    {
        return;
    }
    if (icon)
    {
        icon->sprite = scene->levelSceneImage;
    }
    if (number)
    {
        number->SetText(scene->Name());
    }
    const Level* level = scene->CurrentLevel();
    if (description && level)
    {
        // The index counts from zero, hence the added one.
        description->SetText(std::to_string(scene->CurrentLevelIndex() + 1) + " / " +
                             std::to_string(scene->LevelCount()) + " - " +
                             LevelTypeExtension::ToValueString(level->type));
    }
}

void SelectedLevelDisplayButton::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(icon);
    map.Remap(number);
    map.Remap(description);
}

} // namespace Varnel
