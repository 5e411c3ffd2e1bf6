#pragma once

#include <chrono>
#include <functional>

namespace Engine
{

// The local date and time. Daily rewards and booster windows read it; tests replace
// the source to move the calendar without waiting.
class WallClock
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now() { return m_Source ? m_Source() : std::chrono::system_clock::now(); }
    static void SetSource(std::function<TimePoint()> source) { m_Source = std::move(source); }
    static void UseSystemClock() { m_Source = nullptr; }

private:
    inline static std::function<TimePoint()> m_Source;
};

} // namespace Engine
