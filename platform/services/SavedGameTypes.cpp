/*
 * Spells a request status as its enumerator name, for log lines and for the matching of status
 * names in fault lists.
 */
#include "platform/services/SavedGameTypes.h"

namespace Platform
{

const char* ToString(RequestStatus status)
{
    switch (status)
    {
    case RequestStatus::Success:
        return "Success";
    case RequestStatus::TimeoutError:
        return "TimeoutError";
    case RequestStatus::InternalError:
        return "InternalError";
    case RequestStatus::AuthenticationError:
        return "AuthenticationError";
    case RequestStatus::BadInputError:
        return "BadInputError";
    }
    // Reached only by a number that matches no enumerator.
    return "InternalError";
}

} // namespace Platform
