#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Varnel::Audio
{

// Short looping music tracks, composed in code from a style: tempo, key and mode, a
// chord progression, and bass, pad, arpeggio, lead and drum parts. The seed varies
// the lead line; the same style and seed always give the same track.
class MusicComposer
{
public:
    // "menu", "aqua", "hive", "lava", "sky". Null for an unknown style.
    static Engine::AudioClipPtr Compose(std::string_view style, std::uint32_t seed, int bars = 8);
    static const std::vector<std::string_view>& Styles();
};

} // namespace Varnel::Audio
