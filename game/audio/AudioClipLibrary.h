#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataAsset.h"
#include "game/audio/AudioFile.h"

namespace Varnel::Audio
{

// The authored list of named effects.
class AudioClipLibrary : public Engine::DataAsset
{
public:
    std::vector<AudioFile> library; // authored; the first entry of a name wins

    // The clip of the first entry named `name`, or null.
    Engine::AudioClipPtr GetClipByFileName(AudioClipName name) const;
};

} // namespace Varnel::Audio
