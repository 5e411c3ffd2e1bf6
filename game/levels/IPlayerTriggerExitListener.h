#pragma once

#include <string>

namespace Varnel
{

// Told the tag of every trigger volume the player's jet leaves.
class IPlayerTriggerExitListener
{
public:
    virtual ~IPlayerTriggerExitListener() = default;
    virtual void HandleOnPlayerTriggerExit(const std::string& otherTag) = 0;
};

} // namespace Varnel
