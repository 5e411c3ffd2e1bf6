/*
 * Reports the booster shop as opened whenever the component is enabled.
 */
#include "game/ui/BoosterShopAnalyticsReporter.h"

#include "game/economy/ShopAnalytics.h"

namespace Varnel
{

void BoosterShopAnalyticsReporter::OnEnable()
{
    ShopAnalytics::ReportOpened("soft", "Booster");
}

} // namespace Varnel
