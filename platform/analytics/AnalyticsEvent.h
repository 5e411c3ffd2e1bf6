#pragma once

#include <map>
#include <string>
#include <variant>

namespace Platform
{

using AnalyticsValue = std::variant<std::string, double, long long, bool>;

// One standard analytics event: its kind ("level_quit", "level_complete", ...), the
// game's own name for the subject (a level name, an item) and its parameters.
struct AnalyticsEvent
{
    std::string kind;
    std::string name;
    std::map<std::string, AnalyticsValue> parameters;
};

} // namespace Platform
