// The games-services catalogue of the content folder, which a modded or damaged install
// may hold in any shape. Whatever the text, reading it answers without crashing; a
// refusal names the source; and a catalogue it accepts has unique names and ids, steps
// in range, and finds each of its entries by id.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/AchievementCatalog.h"

using Platform::AchievementCatalog;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<AchievementCatalog> catalog = AchievementCatalog::Parse(text, "fuzz.json", error);
    if (!catalog)
    {
        if (!error.starts_with("fuzz.json: "))
        {
            __builtin_trap();
        }
        return 0;
    }
    std::set<std::string> names;
    std::set<std::string> ids;
    for (const AchievementCatalog::Entry& entry : catalog->Achievements())
    {
        const auto& d = entry.description;
        if (!names.insert(entry.name).second || !ids.insert(d.id).second || d.totalSteps < 0 ||
            d.totalSteps > 1'000'000 || d.id.empty() || d.title.empty() ||
            catalog->FindAchievement(d.id) != &d)
        {
            __builtin_trap();
        }
    }
    for (const Platform::LeaderboardDescription& board : catalog->Leaderboards())
    {
        if (!names.insert(board.name).second || !ids.insert(board.id).second || board.title.empty() ||
            catalog->FindLeaderboard(board.id) != &board)
        {
            __builtin_trap();
        }
    }
    return 0;
}
