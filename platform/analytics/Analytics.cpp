/*
 * Writes each reported event as a line of JSON when an output file is set, and records it in
 * memory either way. The file is opened for appending and closed again within each report.
 */
#include "platform/analytics/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace Platform
{

Analytics& Analytics::Instance()
{
    static Analytics instance;
    return instance;
}

void Analytics::Report(AnalyticsEvent event)
{
    if (!m_File.empty())
    {
        nlohmann::ordered_json line;
        line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                           Engine::WallClock::Now().time_since_epoch())
                           .count();
        line["event"] = event.kind;
        line["name"] = event.name;
        // Starting from an explicit object makes an event without parameters write {} and not
        // null.
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& entry : event.parameters)
        {
            const std::string& key = entry.first;
            // Visiting the variant keeps each value's own JSON type, so a number or a boolean is
            // not written as a string.
            std::visit([&parameters, &key](const auto& v) { parameters[key] = v; }, entry.second);
        }
        line["parameters"] = std::move(parameters);
        std::ofstream out(m_File, std::ios::app);
        out << line.dump() << '\n';
        if (!out)
        {
            Engine::Log::Warning("Cannot append analytics event to {}", m_File.string());
        }
    }
    // The event is moved away here, so this must stay after the lines that read it.
    m_Recorded.push_back(std::move(event));
}

} // namespace Platform
