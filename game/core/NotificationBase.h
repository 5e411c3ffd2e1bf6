#pragma once

#include "engine/core/DataAsset.h"

namespace Varnel
{

// An announcement shown as a pop-up card: purchases, rewards, rank-ups, prompts.
class NotificationBase : public Engine::DataAsset
{
public:
    virtual void Show() = 0;
};

} // namespace Varnel
