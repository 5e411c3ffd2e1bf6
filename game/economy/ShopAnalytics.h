#pragma once

#include <string>

namespace Varnel
{

// The two events a shop reports when it opens: the store opened ("soft" or "premium") and
// the rewarded advert it offers, with the offer's incentive. The ship screen reports the
// first alone, the revive offer the second.
struct ShopAnalytics
{
    static void ReportOpened(const std::string& storeType, const std::string& incentive);
    static void ReportStoreOpened(const std::string& storeType);
    static void ReportAdOffer(const std::string& incentive);
};

} // namespace Varnel
