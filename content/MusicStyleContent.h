#pragma once

#include <filesystem>
#include <vector>

#include "game/audio/MusicStyle.h"

namespace Varnel::Content
{

// The styles the music composer makes its tracks of, from content/music-styles.json:
// tempo, key and mode, chord progression, the four voices and the drums of each.
class MusicStyleContent
{
public:
    static std::filesystem::path DefaultFile();

    // Fills `styles` from `file`. False with a log line naming the file and the field when
    // the file is bad; `styles` is left as it was then.
    static bool Read(const std::filesystem::path& file, std::vector<Audio::MusicStyle>& styles);
    // Reads `file` and hands its styles to the composer. False with a log line naming the
    // file and the field when the file is bad; the composer keeps the styles it had then.
    static bool Load(const std::filesystem::path& file);
    // The default file, unless styles were loaded already.
    static bool EnsureLoaded();
};

} // namespace Varnel::Content
