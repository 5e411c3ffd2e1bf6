/*
 * Builds a catalogue of achievements and leaderboards from JSON and looks entries up by id.
 * LoadFile reads the text and hands it to Parse, which checks each entry through the small readers
 * above it and returns either a complete catalogue or nothing. The readers return false and fill
 * in an error when a check fails, and the first such error ends the parse. Lookups return pointers
 * into the catalogue, so they must not outlive it.
 */
#include "platform/services/AchievementCatalog.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Platform
{
namespace
{

using Json = nlohmann::json;

// Reads a required string member; on failure fills error with "where.member: ...".
bool ReadString(const Json& object, const char* member, const std::string& where, std::string& out,
                std::string& error)
{
    // On an entry that is not an object, find gives end, so a stray number in the array is
    // reported as a missing member and does not throw.
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
    {
        error = where + "." + member + ": expected a non-empty string";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

bool ReadSteps(const Json& object, const std::string& where, int& out, std::string& error)
{
    const auto found = object.find("steps");
    // Steps are optional: leaving them out gives the same 0 as writing 0.
    if (found == object.end())
    {
        out = 0;
        return true;
    }
    // The range is tested as long long before the value is narrowed to int, so a huge number is
    // refused and not cut down to something plausible.
    if (!found->is_number_integer() || found->get<long long>() < 0 || found->get<long long>() > 1'000'000)
    {
        error = where + ".steps: expected a whole number from 0 to 1000000";
        return false;
    }
    out = found->get<int>();
    return true;
}

const Json* ReadArray(const Json& root, const char* member, std::string& error)
{
    const auto found = root.find(member);
    if (found == root.end() || !found->is_array())
    {
        error = std::string(member) + ": expected an array";
        return nullptr;
    }
    return &*found;
}

bool Unique(std::set<std::string>& seen, const std::string& value, const std::string& where,
            std::string& error)
{
    // Insert reports whether the value was new, so one call both tests and remembers it.
    if (!seen.insert(value).second)
    {
        error = where + ": '" + value + "' appears twice";
        return false;
    }
    return true;
}

} // namespace

std::optional<AchievementCatalog> AchievementCatalog::Parse(std::string_view json,
                                                            const std::string& sourceName, std::string& error)
{
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        error = sourceName + ": not a JSON object";
        return std::nullopt;
    }
    AchievementCatalog catalog;
    // Both sets are shared by the two loops, so a leaderboard cannot reuse an achievement's name
    // or id. Names and ids are kept apart, so a name may equal an id.
    std::set<std::string> names;
    std::set<std::string> ids;
    // Doubles as the stop flag: each failing check fills it, and both loops run only while it is
    // empty.
    std::string problem;
    const Json* achievements = ReadArray(root, "achievements", problem);
    // Skipped when the achievements array is missing, so that the first message is not
    // overwritten. Both arrays are required, but either may be empty.
    const Json* leaderboards = achievements ? ReadArray(root, "leaderboards", problem) : nullptr;
    for (std::size_t i = 0; achievements && leaderboards && i < achievements->size() && problem.empty(); ++i)
    {
        const Json& item = (*achievements)[i];
        const std::string where = "achievements[" + std::to_string(i) + "]";
        Entry entry;
        AchievementDescription& d = entry.description;
        // The checks run in order and stop at the first failure, so an entry is added only when it
        // is complete and unique. Its name and id are recorded last, once its other members have
        // passed.
        if (ReadString(item, "name", where, entry.name, problem) &&
            ReadString(item, "id", where, d.id, problem) &&
            ReadString(item, "title", where, d.title, problem) &&
            ReadString(item, "description", where, d.unachievedDescription, problem) &&
            ReadSteps(item, where, d.totalSteps, problem) &&
            Unique(names, entry.name, where + ".name", problem) && Unique(ids, d.id, where + ".id", problem))
        {
            catalog.m_Achievements.push_back(std::move(entry));
        }
    }
    for (std::size_t i = 0; leaderboards && i < leaderboards->size() && problem.empty(); ++i)
    {
        const Json& item = (*leaderboards)[i];
        const std::string where = "leaderboards[" + std::to_string(i) + "]";
        LeaderboardDescription board;
        if (ReadString(item, "name", where, board.name, problem) &&
            ReadString(item, "id", where, board.id, problem) &&
            ReadString(item, "title", where, board.title, problem) &&
            Unique(names, board.name, where + ".name", problem) &&
            Unique(ids, board.id, where + ".id", problem))
        {
            catalog.m_Leaderboards.push_back(std::move(board));
        }
    }
    if (!problem.empty())
    {
        // The source goes in front, giving for example "list.json: achievements[2].id: expected a
        // non-empty string". The index counts from 0.
        error = sourceName + ": " + problem;
        return std::nullopt;
    }
    return catalog;
}

std::optional<AchievementCatalog> AchievementCatalog::LoadFile(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The path serves as the source name in messages. An empty file opens without trouble and is
    // then refused by Parse as not being a JSON object.
    return Parse(text.str(), path, error);
}

const AchievementDescription* AchievementCatalog::FindAchievement(std::string_view id) const
{
    // A plain scan is enough to be exact: Parse refuses duplicate ids, so the first match is the
    // only one. An unknown id gives null.
    for (const Entry& entry : m_Achievements)
    {
        if (entry.description.id == id)
        {
            return &entry.description;
        }
    }
    return nullptr;
}

const LeaderboardDescription* AchievementCatalog::FindLeaderboard(std::string_view id) const
{
    for (const LeaderboardDescription& board : m_Leaderboards)
    {
        // Matches the id, not the name, and compares it exactly, including case.
        if (board.id == id)
        {
            return &board;
        }
    }
    return nullptr;
}

} // namespace Platform
