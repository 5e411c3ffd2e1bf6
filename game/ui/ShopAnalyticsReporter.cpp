#include "game/ui/ShopAnalyticsReporter.h"

#include "game/ui/ShopAnalytics.h"

namespace Varnel
{

void ShopAnalyticsReporter::OnEnable()
{
    ShopAnalytics::ReportOpened("premium", "Currency pack");
}

} // namespace Varnel
