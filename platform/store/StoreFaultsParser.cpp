/*
 * Turns a comma-separated fault text into a StoreFaults value. ParseStoreFaults cuts the text into
 * items and ApplyItem checks each one and writes it into a shared result that starts from the
 * defaults. The first bad item ends the parse and discards what earlier items set; when an item is
 * repeated, the later one wins.
 */
#include "platform/store/StoreFaultsParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Platform
{

namespace
{
constexpr int MaxCount = 1000000;
constexpr double MaxDelaySeconds = 600.0;

bool IsReason(std::string_view text)
{
    // The lambda takes unsigned char because isalpha is undefined for negative char values.
    return !text.empty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

template <typename T> std::optional<T> Number(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "5x" stops early and is refused, as are an empty text
    // and a value too large for T.
    if (text.empty() || problem != std::errc() || stop != end)
    {
        return std::nullopt;
    }
    return value;
}

// Nothing when the item was applied; what is wrong with it otherwise.
std::optional<std::string> ApplyItem(std::string_view item, StoreFaults& faults)
{
    if (item == "init")
    {
        faults.initialisationFails = true;
        return std::nullopt;
    }
    if (item.starts_with("delay="))
    {
        const std::optional<double> seconds = Number<double>(item.substr(6));
        // from_chars also accepts "inf" and "nan", and NaN would pass both range comparisons,
        // hence the isfinite test.
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0 || *seconds > MaxDelaySeconds)
        {
            return "the delay is a number of seconds from 0 to 600";
        }
        faults.delaySeconds = *seconds;
        return std::nullopt;
    }
    if (item.starts_with("purchase="))
    {
        std::string_view reason = item.substr(9);
        // Without a colon the count stays -1, meaning no limit. "PaymentDeclined:2" splits into
        // that reason and 2.
        int count = -1;
        if (const std::size_t colon = reason.find(':'); colon != std::string_view::npos)
        {
            const std::optional<int> n = Number<int>(reason.substr(colon + 1));
            if (!n || *n < 1 || *n > MaxCount)
            {
                return "the count after ':' is a whole number from 1";
            }
            count = *n;
            reason = reason.substr(0, colon);
        }
        if (!IsReason(reason))
        {
            return "the reason is a name of letters, e.g. PaymentDeclined";
        }
        faults.purchaseFailure = std::string(reason);
        faults.remaining = count;
        return std::nullopt;
    }
    return "expected purchase=REASON[:N], init or delay=SECONDS";
}
} // namespace

std::optional<StoreFaults> ParseStoreFaults(std::string_view faultText, std::string& error)
{
    StoreFaults faults;
    if (faultText.empty())
    {
        return faults;
    }
    for (std::size_t begin = 0;;)
    {
        // For "init,delay=2" the comma is at 4, so the next item begins at 5. A trailing comma
        // leaves an empty last item, which is refused.
        const std::size_t comma = faultText.find(',', begin);
        const std::string_view item =
            faultText.substr(begin, comma == std::string_view::npos ? comma : comma - begin);
        if (auto failure = ApplyItem(item, faults))
        {
            error = "bad store fault '" + std::string(item) + "': " + *failure;
            return std::nullopt;
        }
        if (comma == std::string_view::npos)
        {
            return faults;
        }
        begin = comma + 1;
    }
}

} // namespace Platform
