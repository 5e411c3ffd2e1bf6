#pragma once

namespace Varnel::Combat
{

// The mission's main objective as the enemy spawners see it: how many enemies it asks for
// and whether it is met. The mission run provides it (MainObjectiveSource).
class IMainObjective
{
public:
    virtual ~IMainObjective() = default;
    virtual float Target() const = 0;
    // May initialise the objective on first use, hence not const.
    virtual bool Met() = 0;
};

} // namespace Varnel::Combat
