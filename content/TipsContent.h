#pragma once

#include <filesystem>

namespace Varnel
{
class PlayingTips;
}

namespace Varnel::Content
{

// The playing tips shown while a scene loads, from content/tips.json: a title, an icon
// (sprite name) and a message each.
class TipsContent
{
public:
    // Fills `tips` from `file`. False with a log line naming the file and the field when
    // the file is bad; `tips` is left as it was then.
    static bool Load(const std::filesystem::path& file, PlayingTips& tips);
};

} // namespace Varnel::Content
