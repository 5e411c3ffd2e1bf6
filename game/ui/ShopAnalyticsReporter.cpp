/*
 * Reports on being enabled, so closing and reopening the shop object reports again.
 */
#include "game/ui/ShopAnalyticsReporter.h"

#include "game/economy/ShopAnalytics.h"

namespace Varnel
{

void ShopAnalyticsReporter::OnEnable()
{
    ShopAnalytics::ReportOpened("premium", "Currency pack");
}

} // namespace Varnel
