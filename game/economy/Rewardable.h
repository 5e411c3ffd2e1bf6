#pragma once

#include "engine/core/DataAsset.h"

namespace Varnel
{

// Something granted to the player: level completion rewards, the daily reward.
class Rewardable : public Engine::DataAsset
{
public:
    virtual void Receive() = 0;
};

} // namespace Varnel
