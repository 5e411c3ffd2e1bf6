/*
 * Reports one shop opening as two analytics events, the opening first and the rewarded advert
 * offer second. The caller supplies just the store type and the incentive; the other values are
 * fixed.
 */
#include "game/ui/ShopAnalytics.h"

#include "platform/analytics/Analytics.h"

namespace Varnel
{

void ShopAnalytics::ReportOpened(const std::string& storeType, const std::string& incentive)
{
    Platform::AnalyticsEvent opened;
    opened.kind = "store_opened";
    opened.parameters["store_type"] = storeType;
    Platform::Analytics::Instance().Report(std::move(opened));

    Platform::AnalyticsEvent offer;
    offer.kind = "ad_offer";
    offer.parameters["ad_type"] = std::string("rewarded_video");
    offer.parameters["ad_network"] = std::string("admob");
    offer.parameters["incentive"] = incentive;
    Platform::Analytics::Instance().Report(std::move(offer));
}

} // namespace Varnel
