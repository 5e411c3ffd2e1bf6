#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Varnel::Profile
{

class AchievementDisplay;
class AchievementList;
class PlayerProfileManager;

// The list of one achievement family, one entry per achievement in display order; the
// arrows go round the six families. Entries refresh on every load of progress.
class ShowAchievements : public Engine::Component
{
public:
    // The family the profile screen asked for; the first family when none.
    inline static const AchievementList* requestedFamily = nullptr;

    // Authored.
    PlayerProfileManager* manager = nullptr;
    Engine::Text* title = nullptr;
    Engine::GameObject* listContainer = nullptr;
    AchievementDisplay* entryTemplate = nullptr; // on an inactive prototype

    // Start: the requested family is shown.
    void Start() override;
    void OnDestroy() override;

    void Show(const AchievementList& family);
    void ShowNextFamily(int direction);
    const AchievementList* Shown() const { return m_Family; }
    const std::vector<AchievementDisplay*>& Entries() const { return m_Entries; }

private:
    void ClearEntries();
    void Refresh();

    const AchievementList* m_Family = nullptr;
    std::vector<AchievementDisplay*> m_Entries;
};

} // namespace Varnel::Profile
