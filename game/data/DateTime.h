#pragma once

#include <chrono>

namespace Varnel::Data
{

// An instant, read and shown in the device's local time. Saved dates keep 100 ns ticks.
using DateTime = std::chrono::system_clock::time_point;

} // namespace Varnel::Data
