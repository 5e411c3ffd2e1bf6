#pragma once

#include "game/economy/Booster.h"

namespace Varnel
{

// Repairs the jet: health and shield back to their full values.
class FreeReviveBooster : public Booster
{
public:
    void Use() override;
};

} // namespace Varnel
