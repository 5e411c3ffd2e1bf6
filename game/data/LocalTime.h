#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/DateTime.h"

namespace Varnel::Data
{

// Local calendar arithmetic and the ISO 8601 text of saved dates, in the time zone of
// the process (TZ).
class LocalTime
{
public:
    // The wall clock's now, cut to the 100 ns ticks a saved date keeps.
    static DateTime Now();
    static DateTime ToTicks(DateTime time);

    // "2024-05-01T09:30:00.1234567+02:00": local date and time, up to seven fractional
    // digits with trailing zeros dropped (none at all for whole seconds), local offset.
    static std::string Format(DateTime time);
    // Reads what Format writes, also "Z" or no offset (then the text is local time), and
    // one to seven fractional digits. Nothing when the text is not such a date.
    static std::optional<DateTime> Parse(std::string_view text);

    // Seconds east of UTC at that instant.
    static std::chrono::seconds OffsetAt(DateTime time);
    // The local calendar day of the instant.
    static std::chrono::sys_days LocalDate(DateTime time);
    // The instant of local midnight that starts the instant's local day.
    static DateTime Midnight(DateTime time);
    // The instant at which the local clock shows the given local day and time of day.
    static DateTime FromLocal(std::chrono::sys_days day, std::chrono::nanoseconds timeOfDay);
};

} // namespace Varnel::Data
