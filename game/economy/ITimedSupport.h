#pragma once

namespace Varnel
{

// Something a booster calls into the mission for a while (an airstrike, a support jet):
// using the booster again while it is still there buys it one more life.
class ITimedSupport
{
public:
    virtual ~ITimedSupport() = default;
    // Lengthens the running life by one whole life.
    virtual void Extend() = 0;
};

} // namespace Varnel
