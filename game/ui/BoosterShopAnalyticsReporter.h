#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// On the booster shop: each opening is reported as the soft-currency store opened, with
// the offer of a rewarded advert for a booster.
class BoosterShopAnalyticsReporter : public Engine::Component
{
public:
    void OnEnable() override;
};

} // namespace Varnel
