#pragma once

#include <filesystem>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

namespace Platform
{

// The analytics stand-in: every event is appended as one JSON line to analytics.jsonl
// in the data folder (when a folder is set) and kept in memory for tests.
class Analytics
{
public:
    static Analytics& Instance();

    void SetOutputFile(std::filesystem::path file) { m_File = std::move(file); }
    void Report(AnalyticsEvent event);

    const std::vector<AnalyticsEvent>& Recorded() const { return m_Recorded; }
    void ClearRecorded() { m_Recorded.clear(); }

private:
    std::filesystem::path m_File;
    std::vector<AnalyticsEvent> m_Recorded;
};

} // namespace Platform
