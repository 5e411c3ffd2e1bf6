/*
 * Offers a revive when the player dies or the mission is lost, and leads to either a revived
 * mission or the end-of-level panel. Both events call Offer, which shows the panel, starts the
 * countdown and prices the repair. Paying with currency or earning an advert's reward leads to
 * Revive; GiveUp, called directly or when the countdown runs out, swaps in the end panel.
 * m_Countdown holds the handle of the countdown sequence, with zero meaning there is none to stop.
 */
#include "game/mission/PlayerDeathRecoverPanel.h"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/GoogleAdmobAdsManager.h"
#include "game/core/AnimatedUIObject.h"
#include "game/core/NotificationCenter.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/ShopAnalytics.h"
#include "game/mission/GameplayManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

namespace Varnel
{

namespace
{
// Through the panel's slide animation when it has one.
void SetShown(Engine::GameObject* panel, bool shown)
{
    AnimatedUIObject::SetShown(panel, shown);
}
} // namespace

// Copies the authored fields alone. The countdown state, the sequence handle and the event tokens
// start at their defaults, so a copy does not claim subscriptions or a sequence belonging to the
// original.
PlayerDeathRecoverPanel::PlayerDeathRecoverPanel(const PlayerDeathRecoverPanel& other)
    : Engine::Component(other), revivePanel(other.revivePanel), reviveMeter(other.reviveMeter),
      endLevelPanel(other.endLevelPanel), reviveCost(other.reviveCost), reviveSpeed(other.reviveSpeed),
      unit(other.unit), baseCost(other.baseCost)
{
}

void PlayerDeathRecoverPanel::Start()
{
    Player* player = Player::Instance();
    if (PlayerHealth* health = player ? player->Health() : nullptr)
    {
        m_DeathToken = health->OnPlayerDeath.Add([this] { Offer(); }, this);
    }
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        m_LoseToken = gameplay->OnLoseGame.Add([this] { Offer(); }, this);
    }
}

void PlayerDeathRecoverPanel::OnDestroy()
{
    Player* player = Player::Instance();
    if (PlayerHealth* health = player ? player->Health() : nullptr)
    {
        health->OnPlayerDeath.Remove(m_DeathToken);
    }
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->OnLoseGame.Remove(m_LoseToken);
    }
}

void PlayerDeathRecoverPanel::Offer()
{
    SetShown(revivePanel, true);
    m_Countdown = StartSequence(Countdown());
    GameplayManager* gameplay = GameplayManager::Instance();
    if (reviveCost)
    {
        const bool free = gameplay && gameplay->FreeReviveBooster();
        // With the default cost of 3 and a unit displayed as COIN, the label's second line reads
        // (3 COINS); without a unit the name falls back to COIN.
        const std::string currency = unit ? unit->ToDisplayString() : std::string("COIN");
        reviveCost->SetText(
            free ? std::string("FIX SHIP\n(FREE)")
                 : fmt::format("FIX SHIP\n({0} {1}S)", MoneyManager::GroupThousands(baseCost, 0), currency));
    }
    ShopAnalytics::ReportAdOffer("Revive");
}

Engine::Sequence PlayerDeathRecoverPanel::Countdown()
{
    if (running)
    {
        co_return;
    }
    running = true;
    loadTime = 0.0f;
    for (;;)
    {
        // Tested before the division below, so a reviveSpeed of zero gives up at once and never
        // divides.
        if (loadTime >= reviveSpeed)
        {
            m_Countdown = 0; // ending by itself: nothing to stop
            GiveUp();
            co_return;
        }
        loadTime += Engine::Time::UnscaledDeltaTime();
        if (reviveMeter)
        {
            // Drains from full to empty: 2 of 5 seconds gives 1 - 0.4 = 0.6. The clamp holds the
            // meter at zero when the last frame overshoots.
            reviveMeter->fillAmount = 1.0f - std::clamp(loadTime / reviveSpeed, 0.0f, 1.0f);
        }
        co_await Engine::WaitFrame{};
    }
}

// Does nothing when the handle is zero. Countdown relies on this: it clears the handle before
// GiveUp, so the sequence is not stopped from within its own body.
void PlayerDeathRecoverPanel::StopCountdown()
{
    if (m_Countdown)
    {
        StopSequence(m_Countdown);
        m_Countdown = 0;
    }
}

void PlayerDeathRecoverPanel::ReviveWithAds()
{
    // The video may end after this mission has gone: then there is nothing to revive.
    Engine::Handle<PlayerDeathRecoverPanel> self(this);
    auto revive = [self]
    {
        if (PlayerDeathRecoverPanel* panel = self.Get())
        {
            panel->Revive();
        }
    };
    auto offer = [self]
    {
        if (PlayerDeathRecoverPanel* panel = self.Get())
        {
            panel->Offer();
        }
    };
    // Setting either hook bypasses the advert manager. If one of them is missing, or no advert is
    // loaded, the press does nothing and the countdown goes on.
    if (RewardedAdLoaded || ShowRewardedAd)
    {
        if (!RewardedAdLoaded || !ShowRewardedAd || !RewardedAdLoaded())
        {
            return;
        }
        StopCountdown();
        ShowRewardedAd(revive, offer);
        return;
    }
    Ads::GoogleAdmobAdsManager* ads = Ads::GoogleAdmobAdsManager::Instance();
    if (!ads || !ads->RewardedVideoAdLoaded())
    {
        return;
    }
    StopCountdown();
    ads->ShowRewardedVideoAd(revive, offer);
}

void PlayerDeathRecoverPanel::ReviveWithCurrency()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    const bool free = gameplay && gameplay->FreeReviveBooster();
    MoneyManager* money = MoneyManager::Instance();
    // Buy is reached only without the free booster, so a free repair skips the purchase. A refused
    // purchase returns before StopCountdown, leaving the countdown running.
    if (!free && !(money && unit && money->Buy(*unit, baseCost, false)))
    {
        // The offer opens no shop over a destroyed jet; a card says why the button did nothing.
        if (money && unit)
        {
            NotificationCenter::ShowMessage("NOT ENOUGH " + unit->ToDisplayString() + "S",
                                            fmt::format("Fixing the ship costs {0} {1}S.",
                                                        MoneyManager::GroupThousands(baseCost, 0),
                                                        unit->ToDisplayString()));
        }
        return;
    }
    StopCountdown();
    Revive();
}

void PlayerDeathRecoverPanel::Revive()
{
    running = false;
    SetShown(revivePanel, false);
    // Hidden as well, in case the end panel is already up when the revive arrives.
    SetShown(endLevelPanel, false);
    if (GameplayManager* gameplay = GameplayManager::Instance())
    {
        gameplay->Revive();
    }
}

void PlayerDeathRecoverPanel::GiveUp()
{
    StopCountdown();
    running = false;
    SetShown(endLevelPanel, true);
    SetShown(revivePanel, false);
}

// The purchase unit is left out and keeps the pointer it was copied with.
void PlayerDeathRecoverPanel::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(revivePanel);
    map.Remap(reviveMeter);
    map.Remap(endLevelPanel);
    map.Remap(reviveCost);
}

} // namespace Varnel
