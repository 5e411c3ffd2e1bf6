/*
 * Fills the profile header from the profile manager, the rank rules and the saved score. Start
 * draws once with whatever is known and then relies on the ready and sign-in events, each of which
 * runs Show again in full. Show keeps no state of its own, so it can be called at any time and in
 * any order with those events.
 */
#include "game/profile/PlayerProfileDisplay.h"

#include <algorithm>
#include <cctype>

#include <spdlog/fmt/fmt.h>

#include "engine/core/TextCase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/economy/MoneyManager.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/profile/PlayerProfileRank.h"

namespace Varnel::Profile
{

void PlayerProfileDisplay::Start()
{
    if (GameManager* game = GameManager::Instance())
    {
        game->OnReady.Add([this] { Show(); }, this);
        game->OnSignIn.Add([this](bool) { Show(); }, this);
    }
    Show();
}

void PlayerProfileDisplay::OnDestroy()
{
    if (GameManager* game = GameManager::Instance())
    {
        // Both handlers capture this and were added with it as owner, which is what lets them be
        // removed here.
        game->OnReady.RemoveOwner(this);
        game->OnSignIn.RemoveOwner(this);
    }
}

void PlayerProfileDisplay::Show()
{
    if (userName && manager)
    {
        userName->SetText(Engine::ToUpper(manager->UserName()));
    }
    const PlayerProfileRank::Ranks now = PlayerProfileRank::GetCurrentRank();
    // At the top rank NextRank returns the same rank, so both labels then read ADMIRAL.
    const PlayerProfileRank::Ranks next = PlayerProfileRank::NextRank(now);
    if (rank)
    {
        rank->SetText(PlayerProfileRank::ToUpperString(now));
    }
    if (currentRank)
    {
        currentRank->SetText(PlayerProfileRank::ToUpperString(now));
    }
    if (nextRank)
    {
        nextRank->SetText(PlayerProfileRank::ToUpperString(next));
    }
    // The raw saved total, signed in or not: only the rank waits for the sign-in.
    const int score = Data::PlayerSceneStatDataController::Instance().TotalScore();
    const int goal = PlayerProfileRank::TargetScore(next);
    if (rankMeter)
    {
        // The next rank is at least Mercenary, so goal is at least 2,000,000 and the division is
        // sound. A score of 500,000 fills a quarter; the clamp stops the meter at full when the
        // score is past the goal.
        rankMeter->fillAmount = std::clamp(static_cast<float>(score) / static_cast<float>(goal), 0.0f, 1.0f);
    }
    if (target)
    {
        target->SetText(fmt::format("TOTAL SCORE: {0} / {1}", MoneyManager::GroupThousands(score, 0),
                                    MoneyManager::GroupThousands(goal, 0)));
    }
}

void PlayerProfileDisplay::ShowLeaderBoards()
{
    if (manager)
    {
        manager->ShowLeaderBoards();
    }
}

} // namespace Varnel::Profile
