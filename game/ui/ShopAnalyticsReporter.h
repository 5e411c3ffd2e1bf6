#pragma once

#include "engine/core/Component.h"

namespace Varnel
{

// On the currency shop: each opening is reported as the premium store opened, with the
// offer of a rewarded advert for a currency pack.
class ShopAnalyticsReporter : public Engine::Component
{
public:
    void OnEnable() override;
};

} // namespace Varnel
