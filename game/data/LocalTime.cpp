/*
 * Converts between instants and the local clock by the C library's zone rules, and turns saved
 * dates into text and back. Format cuts the instant to ticks, shifts it by the offset in force at
 * that instant and prints the fields. Parse walks the text with one position that its helpers
 * advance, checks the ranges, then either subtracts the written offset or hands the local reading
 * to FromLocal. LocalDate and Midnight rest on the same offset lookup, so day borders follow the
 * zone too.
 */
#include "game/data/LocalTime.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

#include <date/date.h>

#include "engine/core/WallClock.h"

namespace Varnel::Data
{

namespace
{

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::tm LocalTm(DateTime time)
{
    // The floor matters before 1970: half a second before the epoch must become second -1, where
    // plain truncation would give 0.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Reads exactly count digits at text[pos]; advances pos.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value)
{
    // The length is checked once, so the loop needs no bounds test. On failure pos stays where it
    // was, but value may already hold the digits read so far.
    if (pos + count > text.size())
    {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
        {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
    {
        return false;
    }
    ++pos;
    return true;
}

} // namespace

DateTime LocalTime::Now()
{
    return ToTicks(Engine::WallClock::Now());
}

DateTime LocalTime::ToTicks(DateTime time)
{
    // Floor moves towards the earlier instant on both sides of the epoch: 150 ns becomes 100 ns,
    // and -150 ns becomes -200 ns.
    return std::chrono::time_point_cast<DateTime::duration>(std::chrono::floor<Ticks>(time));
}

std::chrono::seconds LocalTime::OffsetAt(DateTime time)
{
    // tm_gmtoff is a platform field outside standard C++; it already includes summer time.
    return std::chrono::seconds(LocalTm(time).tm_gmtoff);
}

std::chrono::sys_days LocalTime::LocalDate(DateTime time)
{
    // With the offset added, the UTC day border falls on local midnight: 23:30 UTC at +02:00 reads
    // 01:30 and counts as the next day.
    return std::chrono::floor<std::chrono::days>(time + OffsetAt(time));
}

DateTime LocalTime::FromLocal(std::chrono::sys_days day, std::chrono::nanoseconds timeOfDay)
{
    const date::year_month_day ymd{date::sys_days{day.time_since_epoch()}};
    // std::tm holds whole seconds only, so the fraction is split off here and added back to the
    // result.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(timeOfDay);
    const date::hh_mm_ss<std::chrono::seconds> hms{wholeSeconds};
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4.
    local.tm_year = static_cast<int>(ymd.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    local.tm_hour = static_cast<int>(hms.hours().count());
    local.tm_min = static_cast<int>(hms.minutes().count());
    local.tm_sec = static_cast<int>(hms.seconds().count());
    // A negative value makes mktime find out from the zone rules whether summer time applies; 0
    // would declare standard time and shift summer readings. For a reading the clock skips or
    // repeats, mktime makes the choice.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    return std::chrono::system_clock::from_time_t(seconds) +
           std::chrono::duration_cast<DateTime::duration>(timeOfDay - wholeSeconds);
}

DateTime LocalTime::Midnight(DateTime time)
{
    // Subtracting the time of day would miss on days when the clocks change, because the hours
    // shown then differ from the hours elapsed.
    return FromLocal(LocalDate(time), {});
}

std::string LocalTime::Format(DateTime time)
{
    const DateTime ticks = ToTicks(time);
    // The text's offset holds whole minutes; the clock shown follows the offset written,
    // so a zone whose offset has seconds (old local mean times) still names the instant.
    const auto offset = std::chrono::duration_cast<std::chrono::minutes>(OffsetAt(ticks));
    // An offset of 1172 seconds was cut to 19 minutes, so the clock shown and the written +00:19
    // agree and Parse gets the same instant back.
    const auto local = std::chrono::floor<Ticks>(ticks.time_since_epoch() + offset);
    // Floor keeps the time of day from going negative before 1970: one hour before the epoch is
    // day -1 at 23:00.
    const auto day = std::chrono::floor<date::days>(local);
    const date::year_month_day ymd{date::sys_days{day}};
    const date::hh_mm_ss<Ticks> hms{local - day};

    char fraction[32] = "";
    // The test for zero also guards the loop below, which would never end on 0.
    if (long long subseconds = hms.subseconds().count(); subseconds > 0)
    {
        // Each zero stripped narrows the field by one, and the padding restores leading zeros:
        // 500000 ticks lose five zeros and print as ".05".
        int digits = 7;
        while (subseconds % 10 == 0)
        {
            subseconds /= 10;
            --digits;
        }
        std::snprintf(fraction, sizeof fraction, ".%0*lld", digits, subseconds);
    }
    const long offsetMinutes = static_cast<long>(offset.count());
    // The sign is printed on its own, so both parts must be non-negative: -90 minutes gives
    // "-01:30".
    const long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[160];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld%s%c%02ld:%02ld",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<long>(hms.hours().count()),
                  static_cast<long>(hms.minutes().count()), static_cast<long>(hms.seconds().count()),
                  fraction, offsetMinutes < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);
    return text;
}

std::optional<DateTime> LocalTime::Parse(std::string_view text)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The calls must stay in the order of the text, since each one starts where the last stopped;
    // the first failure ends the chain.
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
    {
        return std::nullopt;
    }
    const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(day)}};
    // Nanosecond instants span 1678-2262; saved dates stay well inside.
    if (!ymd.ok() || year < 1901 || year > 2199 || hour > 23 || minute > 59 || second > 59)
    {
        return std::nullopt;
    }
    Ticks fraction{0};
    if (pos < text.size() && text[pos] == '.')
    {
        ++pos;
        std::int64_t value = 0;
        int digits = 0;
        // An eighth digit is left unread and then fails the sign test of the offset, so longer
        // fractions are refused and not rounded.
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && digits < 7)
        {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0)
        {
            return std::nullopt;
        }
        // Scales the digits to ticks: ".05" gives 5 from two digits, and five more zeros make
        // 500000.
        for (int i = digits; i < 7; ++i)
        {
            value *= 10;
        }
        fraction = Ticks{value};
    }
    const auto timeOfDay =
        std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
    const std::chrono::sys_days localDay{date::sys_days{ymd}.time_since_epoch()};
    // This return also guarantees a character at text[pos] for the offset branch below.
    if (pos == text.size())
    {
        return FromLocal(localDay, timeOfDay + fraction);
    }
    std::chrono::minutes offset{0};
    if (text[pos] == 'Z')
    {
        ++pos;
    }
    else
    {
        const char sign = text[pos++];
        int offsetHours = 0, offsetMinutes = 0;
        if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, offsetHours) ||
            !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offsetMinutes) || offsetHours > 14 ||
            offsetMinutes > 59)
        {
            return std::nullopt;
        }
        offset = std::chrono::hours(offsetHours) + std::chrono::minutes(offsetMinutes);
        offset = sign == '-' ? -offset : offset;
    }
    // Anything left after the offset makes the whole text invalid.
    if (pos != text.size())
    {
        return std::nullopt;
    }
    // The offset is east of UTC, so it is subtracted: 09:30 at +02:00 is 07:30 UTC.
    const auto utc = localDay + timeOfDay + fraction - offset;
    return DateTime{std::chrono::duration_cast<DateTime::duration>(utc.time_since_epoch())};
}

} // namespace Varnel::Data
