#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/SavedGameTypes.h"

namespace Platform
{

// The kinds of request a fault can be attached to.
enum class ServiceCall
{
    Authenticate,
    IncrementAchievement,
    ReportProgress,
    LoadDescriptions,
    LoadAchievements,
    ReportScore,
    LoadScores,
    Open,
    Read,
    Commit,
    Delete,
    Count
};

// The spelling used in fault lists ("auth", "open", ...).
const char* ToString(ServiceCall call);

struct ServiceFault
{
    // A failure forced on the request; the request then changes nothing. Success
    // here means "no forced status".
    std::optional<RequestStatus> status;
    double delaySeconds = 0.0; // real seconds before the completion is delivered
    int remaining = -1;        // requests the fault still applies to; -1 forever

    bool Active() const { return remaining != 0; }
};

// Faults for every call kind plus the completion-order swap: with swap on, each
// completion waits for the next one and the two are delivered in reverse order (a
// completion with no partner within swapWindowSeconds is delivered alone).
struct ServicesFaults
{
    std::array<ServiceFault, static_cast<std::size_t>(ServiceCall::Count)> calls{};
    bool swapOrder = false;
    double swapWindowSeconds = 1.0;

    ServiceFault& operator[](ServiceCall call) { return calls[static_cast<std::size_t>(call)]; }
    const ServiceFault& operator[](ServiceCall call) const { return calls[static_cast<std::size_t>(call)]; }
};

// Parses the text of --services-faults:
//   FAULTS   := ITEM (',' ITEM)*
//   ITEM   := 'swap' | CALL '=' EFFECT ('+' EFFECT)*
//   CALL   := auth | increment | progress | descriptions | achievements | score | open | read | commit
//             | delete | all
//   EFFECT := a status name (TimeoutError, InternalError, ...) | 'delay:' SECONDS | 'once' | 'times:' N
// e.g. "commit=TimeoutError+once,open=delay:2,swap". On a mistake returns nothing and
// sets error to a sentence naming the offending item.
std::optional<ServicesFaults> ParseServicesFaults(std::string_view faultText, std::string& error);

} // namespace Platform
