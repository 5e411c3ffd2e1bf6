/*
 * Reads the tips array into a separate vector and moves it into the PlayingTips only after the
 * reader reports no failure for the whole list, so a bad file never leaves a half-filled set.
 */
#include "content/TipsContent.h"

#include <string>
#include <vector>

#include "content/course/ContentReader.h"
#include "game/ui/PlayingTips.h"

namespace Varnel::Content
{

bool TipsContent::Load(const std::filesystem::path& file, PlayingTips& tips)
{
    ContentReader reader(file.string());
    ContentReader::Json root;
    const ContentReader::Json* list = nullptr;
    if (!reader.ReadFile(root) || !reader.GetArray(root, "", "tips", list))
    {
        return false;
    }
    std::vector<PlayingTip> loaded(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const std::string at = "tips[" + std::to_string(i) + "]";
        const ContentReader::Json& entry = (*list)[i];
        PlayingTip& tip = loaded[i];
        reader.Get(entry, at, "title", tip.title);
        reader.Get(entry, at, "icon", tip.icon);
        reader.Get(entry, at, "message", tip.message);
        // Skipped once something has failed, so a title that could not be read is not also
        // reported as empty. An empty icon passes this check.
        if (!reader.Failed() && (tip.title.empty() || tip.message.empty()))
        {
            reader.Fail(at, "needs a title and a message");
        }
    }
    if (reader.Failed())
    {
        return false;
    }
    tips.tips = std::move(loaded);
    return true;
}

} // namespace Varnel::Content
