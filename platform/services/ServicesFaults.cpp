/*
 * Turns the text of a fault list into a table with one fault per call kind plus the swap flag. The
 * text is cut at commas into items, and each item's right side is cut at '+' into effects, which
 * are written straight into the table entries of the calls named on the left. Helpers return an
 * error text, or nothing on success, and the parser puts the offending item in front of it. The
 * pieces are views into the caller's text, so that text must outlive the parse.
 */
#include "platform/services/ServicesFaults.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Platform
{
namespace
{

// The statuses a fault list can name; one missing here would be reported as an unknown effect.
constexpr std::array<RequestStatus, 5> kStatuses = {
    RequestStatus::Success, RequestStatus::TimeoutError, RequestStatus::InternalError,
    RequestStatus::AuthenticationError, RequestStatus::BadInputError};

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
    {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Returns at least one part, and keeps empty ones: "a,,b" gives "a", "" and "b". Callers rely on
// this to notice a missing item or effect.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;)
    {
        const auto end = text.find(separator, start);
        parts.push_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
        {
            return parts;
        }
        start = end + 1;
    }
}

std::string CallNames()
{
    std::string names;
    for (std::size_t i = 0; i < static_cast<std::size_t>(ServiceCall::Count); ++i)
    {
        names += ToString(static_cast<ServiceCall>(i));
        names += ", ";
    }
    return names + "all";
}

// "all" matches every kind; any other name matches at most one. Nothing is returned for an unknown
// name, so a result is never an empty list.
std::optional<std::vector<ServiceCall>> FindCalls(std::string_view name)
{
    std::vector<ServiceCall> calls;
    for (std::size_t i = 0; i < static_cast<std::size_t>(ServiceCall::Count); ++i)
    {
        const auto call = static_cast<ServiceCall>(i);
        if (name == "all" || name == ToString(call))
        {
            calls.push_back(call);
        }
    }
    if (calls.empty())
    {
        return std::nullopt;
    }
    return calls;
}

std::optional<RequestStatus> FindStatus(std::string_view name)
{
    for (RequestStatus status : kStatuses)
    {
        if (name == ToString(status))
        {
            return status;
        }
    }
    return std::nullopt;
}

template <typename Number> std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "2x" parses as 2 but stops before the x, so it is
    // refused.
    if (failure != std::errc() || end != text.data() + text.size())
    {
        return std::nullopt;
    }
    return value;
}

// Applies one effect to fault; returns an error text or nothing.
std::optional<std::string> ApplyEffect(std::string_view effect, ServiceFault& fault)
{
    if (const auto status = FindStatus(effect))
    {
        // Success clears a status set by an earlier effect, so "all=TimeoutError,open=Success"
        // fails every call but open.
        fault.status = *status == RequestStatus::Success ? std::nullopt : status;
        return std::nullopt;
    }
    if (effect == "once")
    {
        fault.remaining = 1;
        return std::nullopt;
    }
    if (effect.starts_with("delay:"))
    {
        const auto seconds = ParseNumber<double>(effect.substr(6));
        // from_chars also accepts "inf" and "nan", which the finite check turns away.
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0)
        {
            return "the delay must be a number of seconds >= 0";
        }
        fault.delaySeconds = *seconds;
        return std::nullopt;
    }
    if (effect.starts_with("times:"))
    {
        const auto count = ParseNumber<int>(effect.substr(6));
        if (!count || *count < 1)
        {
            return "times: needs a whole number >= 1";
        }
        fault.remaining = *count;
        return std::nullopt;
    }
    return "unknown effect '" + std::string(effect) +
           "' (a status such as TimeoutError, delay:SECONDS, once or times:N)";
}

std::optional<std::string> ApplyItem(std::string_view item, ServicesFaults& faults)
{
    if (item == "swap")
    {
        faults.swapOrder = true;
        return std::nullopt;
    }
    const auto equals = item.find('=');
    if (equals == std::string_view::npos)
    {
        return std::string("expected CALL=EFFECT or swap");
    }
    const auto calls = FindCalls(Trim(item.substr(0, equals)));
    if (!calls)
    {
        return "unknown call '" + std::string(Trim(item.substr(0, equals))) + "' (calls: " + CallNames() +
               ")";
    }
    const auto effects = Split(item.substr(equals + 1), '+');
    for (std::string_view effect : effects)
    {
        if (effect.empty())
        {
            return std::string("an effect is missing");
        }
        // Effects add up on the same entry and a later one overwrites the same field:
        // "all=delay:1,open=delay:2" leaves open at 2 seconds and the others at 1.
        for (ServiceCall call : *calls)
        {
            if (auto failure = ApplyEffect(effect, faults[call]))
            {
                return failure;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// These spellings are also the ones the parser matches, so changing one changes the accepted
// syntax.
const char* ToString(ServiceCall call)
{
    switch (call)
    {
    case ServiceCall::Authenticate:
        return "auth";
    case ServiceCall::IncrementAchievement:
        return "increment";
    case ServiceCall::ReportProgress:
        return "progress";
    case ServiceCall::LoadDescriptions:
        return "descriptions";
    case ServiceCall::LoadAchievements:
        return "achievements";
    case ServiceCall::ReportScore:
        return "score";
    case ServiceCall::LoadScores:
        return "scores";
    case ServiceCall::Open:
        return "open";
    case ServiceCall::Read:
        return "read";
    case ServiceCall::Commit:
        return "commit";
    case ServiceCall::Delete:
        return "delete";
    case ServiceCall::Count:
        break;
    }
    return "?";
}

std::optional<ServicesFaults> ParseServicesFaults(std::string_view faultText, std::string& error)
{
    ServicesFaults faults;
    // Blank text means no faults. Without this check it would split into one empty item and be
    // refused.
    if (Trim(faultText).empty())
    {
        return faults;
    }
    for (std::string_view item : Split(faultText, ','))
    {
        if (auto failure = ApplyItem(item, faults))
        {
            error = "bad services fault '" + std::string(item) + "': " + *failure;
            // Items before the bad one have already changed the local table; returning nothing
            // discards them, so a list applies whole or not at all.
            return std::nullopt;
        }
    }
    return faults;
}

} // namespace Platform
