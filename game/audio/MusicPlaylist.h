#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"

namespace Varnel::Audio
{

// The music tracks a scene may start with. A track that is still being composed holds an
// empty slot until SetTrack fills it.
class MusicPlaylist : public Engine::DataAsset
{
public:
    std::vector<Engine::AudioClipPtr> library; // authored

    // Raised with the slot SetTrack filled.
    Engine::Event<int> OnTrackReady;

    // A uniformly random slot, or -1 when the list is empty.
    int RandomIndex() const;
    // The track of a uniformly random slot (null while it is being composed), or null when
    // the list is empty.
    Engine::AudioClipPtr RandomClip() const;
    // Main thread: the track composed for `slot` arrives; out-of-range slots are ignored.
    void SetTrack(int slot, Engine::AudioClipPtr clip);
};

} // namespace Varnel::Audio
