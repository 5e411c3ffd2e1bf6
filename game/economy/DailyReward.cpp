#include "game/economy/DailyReward.h"

#include <algorithm>

#include "game/core/IListExtensions.h"
#include "game/data/LocalTime.h"
#include "game/data/PlayerProfileDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/Booster.h"
#include "game/economy/CurrencyReward.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/RewardAnalytics.h"

namespace Varnel
{

namespace
{
constexpr const char* AnalyticsContext = "Daily reward";

Data::PlayerProfileDataController& Profile()
{
    return Data::PlayerProfileDataController::Instance();
}
} // namespace

void DailyReward::Receive()
{
    // Before the save is read the record is a blank one that the load replaces: a day
    // marked there would be lost and the reward paid into nothing.
    if (!Data::PlayerSaveDataController::Instance().Ready() || Profile().HasPlayedToday())
    {
        return;
    }
    const int days = UpdateStreak();
    // An empty pool would leave every day unpaid; the content check reports it at load.
    rewardBooster = boosters.empty() ? nullptr : Utility::IListExtensions::RandomElement(boosters);
    amount = AmountForDay(days);
    MoneyManager* money = MoneyManager::Instance();
    if (IsBoosterDay(days) && rewardBooster)
    {
        if (money)
        {
            rewardBooster->CompletePurchase();
            RewardAnalytics::ReportItem(AnalyticsContext, "Booster", rewardBooster->Id(),
                                        rewardBooster->Title());
            m_Day = days;
            Show();
        }
    }
    else if (money && unit && amount > 0.0f)
    {
        if (money->Deposit(*unit, amount))
        {
            RewardAnalytics::ReportCurrency(AnalyticsContext, unit->type, amount);
        }
        m_Day = days;
        Show();
    }
    // Today counts as rewarded even when nothing could be paid: the offer is made once a day.
    Profile().SetLastPlayDate(Data::LocalTime::Midnight(Data::LocalTime::Now()));
}

void DailyReward::Show()
{
    if (m_Day <= 0)
    {
        return;
    }
    RewardGrant grant;
    grant.kind = RewardGrant::Kind::Daily;
    grant.reward = this;
    grant.day = m_Day;
    grant.title = "DAY " + std::to_string(m_Day) + "\nREWARD";
    if (IsBoosterDay(m_Day) && rewardBooster)
    {
        grant.booster = rewardBooster;
        grant.text = rewardBooster->Title() + " BOOSTER";
        grant.icon = rewardBooster->Icon();
        grant.shade = Engine::Color::White();
    }
    else if (unit)
    {
        grant.unit = unit->type;
        grant.amount = amount;
        grant.text = CurrencyReward::AmountText(*unit, amount);
        grant.icon = rewardIcon;
        grant.shade = unit->shade;
    }
    OnRewardGranted.Raise(grant);
}

float DailyReward::AmountForDay(int days) const
{
    const float upper = std::max(amountMultiplier, MaximumAmount);
    return std::clamp(static_cast<float>(days) * amountMultiplier, amountMultiplier, upper);
}

int DailyReward::UpdateStreak()
{
    Data::PlayerProfileDataController& profile = Profile();
    if (profile.NeverPlayedYesterday())
    {
        profile.SetDaysOfConsecutivePlay(1);
    }
    else if (profile.LastPlayedYesterday())
    {
        profile.SetDaysOfConsecutivePlay(profile.DaysOfConsecutivePlay() + 1);
    }
    return profile.DaysOfConsecutivePlay();
}

} // namespace Varnel
