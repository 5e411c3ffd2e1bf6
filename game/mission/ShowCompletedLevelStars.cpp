/*
 * Activates one star marker after another for the stars the mission earned, starting a new
 * sequence on each enable.
 */
#include "game/mission/ShowCompletedLevelStars.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "game/mission/GameplayManager.h"

namespace Varnel
{

void ShowCompletedLevelStars::OnEnable()
{
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        StartSequence(ShowStars(gameplay->GetStars()));
    }
}

Engine::Sequence ShowCompletedLevelStars::ShowStars(int stars)
{
    // Caps the count at the markers present: 3 stars with 2 markers shows 2, and zero or less
    // shows none.
    const int shown = std::min(stars, static_cast<int>(starsMarkers.size()));
    for (int i = 0; i < shown; ++i)
    {
        if (Engine::GameObject* marker = starsMarkers[static_cast<std::size_t>(i)])
        {
            marker->SetActive(true);
        }
        // A null marker still takes its turn in the timing.
        co_await Engine::WaitRealSeconds{speed};
    }
}

void ShowCompletedLevelStars::RemapReferences(const Engine::ReferenceMap& map)
{
    for (auto*& marker : starsMarkers)
    {
        map.Remap(marker);
    }
}

} // namespace Varnel
