/*
 * Builds the shop's analytics events and sends them at once through the platform's reporter.
 * ReportOpened chains the other two methods, store first and advert second, while screens that
 * need one event call that method directly. No state is kept, so repeated calls send repeated
 * events.
 */
#include "game/economy/ShopAnalytics.h"

#include "platform/analytics/Analytics.h"

namespace Varnel
{

void ShopAnalytics::ReportOpened(const std::string& storeType, const std::string& incentive)
{
    ReportStoreOpened(storeType);
    ReportAdOffer(incentive);
}

void ShopAnalytics::ReportStoreOpened(const std::string& storeType)
{
    Platform::AnalyticsEvent opened;
    opened.kind = "store_opened";
    opened.parameters["store_type"] = storeType;
    Platform::Analytics::Instance().Report(std::move(opened));
}

void ShopAnalytics::ReportAdOffer(const std::string& incentive)
{
    Platform::AnalyticsEvent offer;
    offer.kind = "ad_offer";
    offer.parameters["ad_type"] = std::string("rewarded_video");
    offer.parameters["ad_network"] = std::string("admob");
    offer.parameters["incentive"] = incentive;
    Platform::Analytics::Instance().Report(std::move(offer));
}

} // namespace Varnel
