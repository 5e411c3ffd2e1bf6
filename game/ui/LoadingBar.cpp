/*
 * Shows scene-load progress as a rounded percentage and a filled meter, beside one random playing
 * tip. Start subscribes to the progress and picks the tip once; later progress calls touch only
 * the label and the meter. Widgets that are not set are skipped.
 */
#include "game/ui/LoadingBar.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/TextCase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/CharacterMessage.h"
#include "game/ui/PlayingTips.h"

namespace Varnel
{

void LoadingBar::Start()
{
    if (GameManager* manager = GameManager::Instance())
    {
        manager->OnSceneLoading.Add([this](float progress) { UpdateProgress(progress); }, this);
    }
    // The subscription comes first, so a bar without tips still shows progress after the early
    // return.
    const PlayingTip* tip = playingTips ? playingTips->RandomTip() : nullptr;
    if (!tip)
    {
        // Authored content must hold at least one tip; a loading bar without one stays plain.
        Engine::Log::Warning("LoadingBar on '{}' has no playing tips", GetGameObject().Name());
        return;
    }
    if (characterMessage)
    {
        characterMessage->SetMessage(tip->message, tip->character);
    }
    if (title)
    {
        title->SetText(Engine::ToUpper(tip->title));
    }
    if (icon)
    {
        icon->sprite = tip->icon;
    }
}

void LoadingBar::OnDestroy()
{
    if (GameManager* manager = GameManager::Instance())
    {
        // The lambda captures this, so it must not outlive the component.
        manager->OnSceneLoading.RemoveOwner(this);
    }
}

void LoadingBar::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(meter);
    map.Remap(label);
    map.Remap(icon);
    map.Remap(title);
    map.Remap(characterMessage);
}

void LoadingBar::UpdateProgress(float progress)
{
    if (label)
    {
        // 0.125 gives 12.5 and shows 12%; 0.375 gives 37.5 and shows 38%.
        const int percent = static_cast<int>(std::nearbyint(progress * 100.0f));
        label->SetText(std::to_string(percent) + "%");
    }
    if (meter)
    {
        // The meter takes the unrounded value and so can move between whole percents.
        meter->fillAmount = progress;
    }
}

} // namespace Varnel
