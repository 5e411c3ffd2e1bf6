#pragma once

#include <cstdint>

namespace Varnel::Audio
{

// The three volume channels. The numbers are stored in authored components.
enum class AudioChannel : std::int32_t
{
    Master = 0,
    Music = 1,
    Sfx = 2,
};

} // namespace Varnel::Audio
