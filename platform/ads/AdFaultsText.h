#pragma once

#include <string>

#include "platform/ads/LocalAds.h"

namespace Platform
{

// Reads faults for the local adverts from a command-line text, comma-separated:
// "load=MESSAGE" (loads fail with the message), "load=timeout", "show=fail",
// "delay=SECONDS" (each load's wait). False, with the problem, on anything else.
bool ParseAdFaults(const std::string& text, AdFaults& faults, std::string& error);

} // namespace Platform
