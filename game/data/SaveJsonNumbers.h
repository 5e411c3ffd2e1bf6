#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Varnel::Data
{

// The number rules of the save records, shared by every reader and writer of them so
// that they cannot drift apart: which JSON numbers a 32-bit float or integer member
// takes, and the double a 32-bit float is written as.
class SaveJsonNumbers
{
public:
    // The float's own shortest text read back as a double: that double's shortest text is
    // the same text, so 0.1f is written "0.1", not "0.10000000149011612".
    static double Widened(float value)
    {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        double wide = 0.0;
        std::from_chars(buffer, written.ptr, wide);
        return wide;
    }

    // Nothing when the number is beyond the range of a 32-bit float. The largest float is
    // written as "3.4028235e+38", a double a little above it that still rounds to it, so
    // the limit is where rounding would reach infinity, not the largest float itself.
    static std::optional<float> ToFloat(double number)
    {
        const double largest = std::numeric_limits<float>::max();
        const double roundsToInfinity = largest + std::ldexp(1.0, 103); // half a float step at the top
        if (!std::isfinite(number) || std::fabs(number) >= roundsToInfinity)
        {
            return std::nullopt;
        }
        return static_cast<float>(std::fmax(-largest, std::fmin(largest, number)));
    }

    // Nothing when the number is beyond the range of a 32-bit integer.
    static std::optional<int> ToInt(std::uint64_t number)
    {
        if (number > static_cast<std::uint64_t>(High))
        {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    static std::optional<int> ToInt(std::int64_t number)
    {
        if (number < Low || number > High)
        {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    // Written with a fraction or an exponent ("3.0", "2e3"): taken when whole and in range.
    static std::optional<int> ToInt(double number)
    {
        if (std::trunc(number) != number || number < Low || number > High)
        {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }

private:
    static constexpr std::int32_t Low = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t High = std::numeric_limits<std::int32_t>::max();
};

} // namespace Varnel::Data
