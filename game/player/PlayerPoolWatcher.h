#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Varnel
{

// Base of the cockpit displays: from Start until it is removed it hears one of the jet's
// two pools, health or shield, as (current, full) after every change.
class PlayerPoolWatcher : public Engine::Component
{
public:
    enum class Pool
    {
        Health,
        Shield
    };

    void Start() override;
    void OnDestroy() override;

    // current / full, 0 for a pool without a full value rather than a division by zero.
    static float Fraction(float current, float full);
    // "50 %" for 0.5: whole percent, halves to the even neighbour.
    static std::string Percent(float fraction);

protected:
    explicit PlayerPoolWatcher(Pool pool) : m_Pool(pool) {}
    virtual void HandleOnPoolUpdated(float current, float full) = 0;

private:
    Pool m_Pool;
};

} // namespace Varnel
