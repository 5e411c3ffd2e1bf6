#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"

namespace Varnel::Audio
{

// The music tracks a scene may start with.
class MusicPlaylist : public Engine::DataAsset
{
public:
    std::vector<Engine::AudioClipPtr> library; // authored

    // A uniformly random track, or null when the list is empty.
    Engine::AudioClipPtr RandomClip() const;
};

} // namespace Varnel::Audio
