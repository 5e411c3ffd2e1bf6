#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/audio/MusicStyle.h"

namespace Varnel::Audio
{

// Short looping music tracks, composed in code from a style: tempo, key and mode, a
// chord progression, and bass, pad, arpeggio, lead and drum parts. The seed varies
// the lead line; the same style and seed always give the same track.
class MusicComposer
{
public:
    // Null for a style that was not set, or no bars.
    static Engine::AudioClipPtr Compose(std::string_view style, std::uint32_t seed, int bars = 8);
    // The styles' names, in the order they were set.
    static const std::vector<std::string_view>& Styles();
    // The styles to compose from (the content's music-styles.json); never while a track is
    // being composed.
    static void SetStyles(std::vector<MusicStyle> styles);
};

} // namespace Varnel::Audio
