/*
 * Listens to the player's trigger contacts and advances the progress by one for each tag equal to
 * scenePieceMidpointTag. InitializeExplore joins the controller's listener list when a player
 * exists, and the display methods turn the float progress and target into text.
 */
#include "game/mission/ExploreObjective.h"

#include <algorithm>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "game/player/Player.h"
#include "game/player/PlayerController.h"

namespace Varnel::ObjectiveSystem
{

void ExploreObjective::Initialize()
{
    InitializeExplore();
}

void ExploreObjective::InitializeExplore()
{
    Player* player = Player::Instance();
    if (PlayerController* controller = player ? player->Controller() : nullptr)
    {
        auto& listeners = controller->PlayerTriggerEnterListeners;
        // A second entry in the list would count each midpoint twice after a repeated
        // initialisation.
        if (std::find(listeners.begin(), listeners.end(), this) == listeners.end())
        {
            listeners.push_back(this);
        }
    }
    SetProgress(-1.0f);
    initialized = true;
}

std::string ExploreObjective::ProgressDisplay() const
{
    // The count is held within 0 and the target, so a negative progress reads as 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    const int passed =
        static_cast<int>(std::nearbyint(std::clamp(Progress(), 0.0f, std::max(0.0f, Target()))));
    return fmt::format("{0}/{1} nmi", passed, General(Target()));
}

std::string ExploreObjective::TargetDisplay() const
{
    return fmt::format("{0} nmi", static_cast<int>(std::nearbyint(Target())));
}

std::string ExploreObjective::FullTargetDisplay() const
{
    return fmt::format("Cover a distance of {0}", TargetDisplay());
}

void ExploreObjective::HandleOnPlayerTriggerEnter(const std::string& otherTag)
{
    if (otherTag == scenePieceMidpointTag)
    {
        Update();
    }
}

} // namespace Varnel::ObjectiveSystem
