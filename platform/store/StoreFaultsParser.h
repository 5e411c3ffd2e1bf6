#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/LocalStore.h"

namespace Platform
{

// Parses the text of --store-faults:
//   FAULTS := ITEM (',' ITEM)*
//   ITEM := 'purchase=' REASON (':' N)? | 'init' | 'delay=' SECONDS
// purchase: confirmed purchases fail with REASON (letters, e.g. PaymentDeclined), the next N
// of them or all; init: the store cannot initialise; delay: seconds before each answer.
// Nothing (and error set) when the text is not that.
std::optional<StoreFaults> ParseStoreFaults(std::string_view faultText, std::string& error);

} // namespace Platform
