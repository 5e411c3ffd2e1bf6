#pragma once

#include "game/stats/ShipStat.h"
#include "game/stats/StatModType.h"
#include "game/stats/StatModifier.h"

namespace Varnel
{

// What an upgrade item goes into: a ship the player may own, with its stats and the energy
// that pays for what is installed. The ship implements it, so items need no more of it.
class IUpgradeTarget
{
public:
    virtual ~IUpgradeTarget() = default;

    virtual bool Owned() const = 0;
    virtual const ShipStatSystem::ShipStat& Stats() const = 0;
    virtual bool CanAfford(const ShipStatSystem::StatModifier& energyCost) const = 0;
    virtual void InstallUpgrade(const ShipStatSystem::StatModifier& upgrade,
                                const ShipStatSystem::StatModifier& energyCost,
                                ShipStatSystem::StatModType type) = 0;
    virtual void NotifyStatChanged() = 0;
};

} // namespace Varnel
