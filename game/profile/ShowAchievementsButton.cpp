/*
 * Draws one family's completion on a button and opens that family's list on a tap. Start
 * subscribes to the manager's loads and to the click, then Show redraws from the manager's current
 * counts; each widget is optional and skipped when absent.
 */
#include "game/profile/ShowAchievementsButton.h"

#include <cctype>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/profile/AchievementList.h"
#include "game/profile/AchievementRanks.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/profile/ShowAchievements.h"

namespace Varnel::Profile
{

void ShowAchievementsButton::Start()
{
    if (manager)
    {
        manager->OnAchievementsLoaded.Add([this] { Show(); }, this);
    }
    if (button)
    {
        button->onClick.Add([this] { HandleOnClick(); }, this);
    }
    // Draws at once with what the manager already has, without waiting for the next load.
    Show();
}

void ShowAchievementsButton::OnDestroy()
{
    if (manager)
    {
        manager->OnAchievementsLoaded.RemoveOwner(this);
    }
}

void ShowAchievementsButton::Show()
{
    if (!family || !manager)
    {
        return;
    }
    const int count = manager->GetCompleteAchievementCount(*family);
    const int total = static_cast<int>(family->achievementIds.size());
    if (progress)
    {
        progress->SetText(std::to_string(count) + " / " + std::to_string(total));
        progress->color = family->achievmentShade;
    }
    if (meter)
    {
        // A family without achievements gets an empty meter instead of a division by zero; 3 of 10
        // gives 0.3.
        meter->fillAmount = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
        meter->color = family->achievmentShade;
    }
    if (title)
    {
        title->SetText(family->achiementsTitle);
        title->color = family->achievmentShade;
    }
    if (rank)
    {
        rank->SetText(
            AchievementRanksExtension::ToUpperString(AchievementRanksExtension::FromCompleted(count, total)));
    }
}

void ShowAchievementsButton::HandleOnClick()
{
    // Set before the scene loads, because ShowAchievements::Start reads it there. It is static, so
    // it survives the change of scene.
    ShowAchievements::requestedFamily = family;
    if (GameManager* game = GameManager::Instance())
    {
        game->LoadScene(SceneNamesExtension::ToValueString(SceneNames::Achievements));
    }
}

} // namespace Varnel::Profile
