/*
 * Copies the active scene's wallpaper into the image at start and on each OnSelectedLevelChanged
 * event. Without a level manager at start it never subscribes.
 */
#include "game/levels/SceneThemedImage.h"

#include "engine/ui/Image.h"
#include "game/levels/LevelManager.h"

namespace Varnel
{

void SceneThemedImage::Start()
{
    LevelManager* levels = LevelManager::Instance();
    if (!levels)
    {
        return;
    }
    m_Subscription = levels->OnSelectedLevelChanged.Add([this] { HandleOnSelectedLevelChanged(); }, this);
    m_Subscribed = true;
    // Fetched before the first refresh, which does nothing while img is null.
    img = GetComponent<Engine::Image>();
    HandleOnSelectedLevelChanged();
}

void SceneThemedImage::OnDestroy()
{
    // m_Subscribed tells a real token from the initial 0.
    if (LevelManager* levels = LevelManager::Instance(); levels && m_Subscribed)
    {
        levels->OnSelectedLevelChanged.Remove(m_Subscription);
    }
}

void SceneThemedImage::HandleOnSelectedLevelChanged()
{
    LevelManager* levels = LevelManager::Instance();
    const LevelScene* scene = levels ? levels->ActiveScene() : nullptr;
    if (img && scene)
    {
        img->sprite = scene->levelSceneWallpaper;
    }
}

} // namespace Varnel
