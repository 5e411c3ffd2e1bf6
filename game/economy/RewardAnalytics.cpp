/*
 * Turns a handed-out reward into one analytics event and passes it to the platform's reporter.
 * Currency and items share the same event kind, so item_type is what tells them apart. Nothing is
 * granted here: the caller pays the reward and then reports it.
 */
#include "game/economy/RewardAnalytics.h"

#include "game/data/PlayerCurrencySaveDataController.h"
#include "platform/analytics/Analytics.h"

namespace Varnel
{

namespace
{
constexpr const char* AcquiredKind = "item_acquired";
}

void RewardAnalytics::ReportCurrency(const std::string& context, Data::PurchaseUnitKind unit, float amount)
{
    // Any unit other than Gems is reported as soft Coins, and its balance is read from the coin
    // count.
    const bool gems = unit == Data::PurchaseUnitKind::Gems;
    const Data::PlayerCurrencySaveDataController& currency =
        Data::PlayerCurrencySaveDataController::Instance();
    Platform::AnalyticsEvent event;
    event.kind = AcquiredKind;
    event.name = gems ? "Gems" : "Coins";
    event.parameters["currency_type"] = std::string(gems ? "premium" : "soft");
    event.parameters["transaction_context"] = context;
    event.parameters["amount"] = static_cast<double>(amount);
    event.parameters["item_id"] = event.name;
    // Read at the time of the call, so the deposit must come first: 50 coins added to 100 report
    // 150, but reporting before the deposit would send 100.
    event.parameters["balance"] = static_cast<double>(gems ? currency.Gems() : currency.Coins());
    event.parameters["item_type"] = std::string("Currency");
    Platform::Analytics::Instance().Report(std::move(event));
}

void RewardAnalytics::ReportItem(const std::string& context, const std::string& itemType,
                                 const std::string& itemId, const std::string& itemName)
{
    Platform::AnalyticsEvent event;
    event.kind = AcquiredKind;
    event.name = itemId;
    event.parameters["currency_type"] = std::string("soft");
    event.parameters["transaction_context"] = context;
    // One call stands for one item, so handing out several takes several calls.
    event.parameters["amount"] = 1.0;
    event.parameters["item_id"] = itemId;
    event.parameters["item_type"] = itemType;
    event.parameters["item_name"] = itemName;
    Platform::Analytics::Instance().Report(std::move(event));
}

} // namespace Varnel
