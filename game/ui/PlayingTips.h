#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "game/ui/PlayingTip.h"

namespace Varnel
{

class PlayingTips : public Engine::DataAsset
{
public:
    std::vector<PlayingTip> tips;

    // A uniformly random tip, or none when there are no tips.
    const PlayingTip* RandomTip() const;
};

} // namespace Varnel
