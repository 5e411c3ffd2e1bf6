#pragma once

namespace Engine
{
class Transform;
}

namespace Varnel::Combat
{

// What the player's targeting can see. Enemy jets and bosses fire only at a player who
// can see them; the player's combat controller provides the answer while it exists.
class ITargetSight
{
public:
    virtual ~ITargetSight() = default;
    virtual bool CanSee(const Engine::Transform& target) const = 0;
};

} // namespace Varnel::Combat
