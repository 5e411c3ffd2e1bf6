/*
 * Builds the visible list for one achievement family and rebuilds it whenever the manager reports
 * a load. Start picks the family, ShowNextFamily moves to a neighbour, and both end in Show, which
 * fills the title and makes one entry per id. The static requestedFamily carries the choice
 * between scenes, while m_Family is what this instance shows now.
 */
#include "game/profile/ShowAchievements.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/TextCase.h"
#include "engine/ui/Text.h"
#include "game/profile/AchievementDisplay.h"
#include "game/profile/AchievementList.h"
#include "game/profile/PlayerProfileManager.h"

namespace Varnel::Profile
{

void ShowAchievements::Start()
{
    if (!manager)
    {
        return;
    }
    manager->OnAchievementsLoaded.Add([this] { Refresh(); }, this);
    const auto families = manager->Families();
    // The request is only a pointer left by another screen, so it counts only if the manager lists
    // that same object; otherwise the first family is shown.
    const bool known =
        requestedFamily && std::find(families.begin(), families.end(), requestedFamily) != families.end();
    const AchievementList* family = known ? requestedFamily : families.front();
    if (family)
    {
        Show(*family);
    }
}

void ShowAchievements::OnDestroy()
{
    if (manager)
    {
        manager->OnAchievementsLoaded.RemoveOwner(this);
    }
}

void ShowAchievements::Show(const AchievementList& family)
{
    m_Family = &family;
    // Kept in step with the arrows, so the next Start opens the family last looked at.
    requestedFamily = &family;
    if (title)
    {
        title->SetText(Engine::ToUpper(family.achiementsTitle) + " ACHIEVEMENTS");
        title->color = family.achievmentShade;
    }
    // Cleared before the template check, so a missing template or container leaves an empty list
    // instead of another family's entries.
    ClearEntries();
    if (!entryTemplate || !listContainer)
    {
        return;
    }
    for (std::size_t i = 0; i < family.achievementIds.size(); ++i)
    {
        Engine::GameObject* made =
            Engine::GameObject::Instantiate(entryTemplate->GetGameObject(), listContainer);
        made->GetTransform().SetLocalScale(glm::vec3(1.0f));
        made->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
        // The prototype is inactive, and so is its copy until this call.
        made->SetActive(true);
        AchievementDisplay* entry = made->GetComponent<AchievementDisplay>();
        const std::string& id = family.achievementIds[i];
        const Platform::AchievementDescription* description =
            manager ? manager->GetAchievementDescription(id) : nullptr;
        Platform::AchievementDescription fallback;
        if (!description)
        {
            // Until the descriptions arrive the entry still knows whose progress it shows.
            fallback.id = id;
            description = &fallback;
        }
        entry->SetAchievementData(description, family);
        entry->SetProgress(manager ? manager->GetAchievementProgress(id) : nullptr);
        // Rewards go by position, so the order of achievementIds also decides which reward an
        // entry shows.
        const AchievementList::Reward reward = family.RewardAt(static_cast<int>(i));
        entry->SetReward(reward.unit, reward.amount);
        m_Entries.push_back(entry);
    }
}

void ShowAchievements::ShowNextFamily(int direction)
{
    if (!manager)
    {
        return;
    }
    std::vector<const AchievementList*> families;
    for (const AchievementList* family : manager->Families())
    {
        if (family)
        {
            families.push_back(family);
        }
    }
    if (families.empty())
    {
        return;
    }
    const auto at = std::find(families.begin(), families.end(), m_Family);
    // A family that is not in the list counts as position 0.
    const int index = at == families.end() ? 0 : static_cast<int>(at - families.begin());
    const int count = static_cast<int>(families.size());
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // remainder. With 6 families, going -1 from index 0 gives -1, then 5, the last family.
    Show(*families[static_cast<std::size_t>(((index + direction) % count + count) % count)]);
}

// Rebuilds the list from nothing, so pointers taken from Entries() do not outlast a load.
void ShowAchievements::Refresh()
{
    if (m_Family)
    {
        Show(*m_Family);
    }
}

void ShowAchievements::ClearEntries()
{
    for (AchievementDisplay* entry : m_Entries)
    {
        // Out of the list at once; the objects go at the end of the frame.
        entry->GetGameObject().SetActive(false);
        entry->GetTransform().SetParent(nullptr);
        Engine::GameObject::Destroy(&entry->GetGameObject());
    }
    m_Entries.clear();
}

} // namespace Varnel::Profile
