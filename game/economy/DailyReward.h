#pragma once

#include "engine/core/DataAsset.h"

namespace Varnel
{

// The daily reward offered whenever the save is ready. Granting comes with the rewards.
class DailyReward : public Engine::DataAsset
{
public:
    virtual ~DailyReward() = default;
    virtual void Receive() { ++m_ReceiveCalls; }
    int ReceiveCalls() const { return m_ReceiveCalls; }

private:
    int m_ReceiveCalls = 0;
};

} // namespace Varnel
