#pragma once

#include "engine/core/DataAsset.h"

namespace Varnel
{

// Tuning of the mission run.
class GameSettings : public Engine::DataAsset
{
public:
    float scoreUnit = 500.0f; // the unit of every score and penalty amount
    float maxZPosition = 3600.0f;
};

} // namespace Varnel
