#pragma once

namespace Varnel
{

// The reward the root offers at every ready signal of the save, which pays at most once
// a day (the economy's daily reward).
class IDailyReward
{
public:
    virtual ~IDailyReward() = default;
    virtual void Receive() = 0;
};

} // namespace Varnel
