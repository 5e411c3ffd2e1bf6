/*
 * Turns a comma-separated fault text into the settings that LocalAds consults on its loads and
 * shows. Items apply from left to right, so a repeated delay or load message takes the last value,
 * and an empty text changes nothing.
 */
#include "platform/ads/AdFaultsText.h"

#include <charconv>
#include <sstream>

namespace Platform
{

bool ParseAdFaults(const std::string& text, AdFaults& faults, std::string& error)
{
    // Work goes into a copy, so a bad item leaves the caller's faults untouched even when good
    // items came before it.
    AdFaults parsed = faults;
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ','))
    {
        const std::size_t equals = item.find('=');
        const std::string key = item.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : item.substr(equals + 1);
        if (key == "load" && value == "timeout")
        {
            parsed.loadTimesOut = true;
        }
        else if (key == "load" && !value.empty())
        {
            parsed.loadFailure = value;
        }
        else if (key == "show" && value == "fail")
        {
            parsed.showFails = true;
        }
        else if (key == "delay")
        {
            double seconds = -1.0;
            const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // The number must fill the whole value: "2.5" passes, "2.5s" stops at the "s" and
            // fails, and so does an empty value.
            if (problem != std::errc() || end != value.data() + value.size() || seconds < 0.0)
            {
                error = "advert fault '" + item + "': the delay is seconds, 0 or more";
                return false;
            }
            parsed.loadSeconds = seconds;
        }
        else
        {
            error =
                "advert fault '" + item + "' is not load=MESSAGE, load=timeout, show=fail or delay=SECONDS";
            return false;
        }
    }
    faults = parsed;
    return true;
}

} // namespace Platform
