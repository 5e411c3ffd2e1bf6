#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "game/audio/AudioClipName.h"

namespace Varnel::Audio
{

// One entry of the effects library.
struct AudioFile
{
    std::string title; // for whoever edits the library
    AudioClipName name = AudioClipName::JetExplosion;
    Engine::AudioClipPtr clip;
};

} // namespace Varnel::Audio
