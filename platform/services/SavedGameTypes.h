#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{

// Request status of the games services; the numeric values are the service's own.
enum class RequestStatus : int
{
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4
};

// The name used in log lines ("Success", "TimeoutError", ...).
const char* ToString(RequestStatus status);

// What the saved-game service knows about one saved game besides its content.
struct SavedGameMetadata
{
    std::string filename;
    double totalTimePlayedSeconds = 0.0;
    std::string description;
    std::string deviceId;      // the device whose version this is
    std::int64_t revision = 0; // grows with every commit of that device's version
    // The saved game's latest commit (of any device) when this was opened or committed; a
    // commit that requires the latest version is refused once another has come since.
    std::int64_t sequence = 0;
    bool IsOpen() const { return !filename.empty(); }
};

using Bytes = std::vector<std::uint8_t>;

// The largest content one commit takes, as on the phone service.
constexpr std::size_t MaxSavedGameContentBytes = 3 * 1024 * 1024;

struct LocalUser
{
    std::string id;
    std::string userName; // the display name
    bool authenticated = false;
};

} // namespace Platform
