#pragma once

#include <string>

namespace Varnel
{

// Told the tag of every trigger volume the player's jet enters. The player's controller
// keeps the list; a listener adds itself on start.
class IPlayerTriggerEnterListener
{
public:
    virtual ~IPlayerTriggerEnterListener() = default;
    virtual void HandleOnPlayerTriggerEnter(const std::string& otherTag) = 0;
};

} // namespace Varnel
