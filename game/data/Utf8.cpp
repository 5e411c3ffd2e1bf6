/*
 * Walks the bytes one sequence at a time: the lead byte sets the length and the range allowed for
 * the second byte, and further bytes need only be continuation bytes. A failure gives the offset
 * of the sequence's lead byte, even if a later byte is the wrong one.
 */
#include "game/data/Utf8.h"

namespace Varnel::Data
{

std::optional<std::size_t> Utf8::FirstInvalid(std::span<const std::uint8_t> bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const std::uint8_t lead = bytes[i];
        std::size_t length = 0;
        std::uint8_t low = 0x80, high = 0xBF; // allowed range of the second byte
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        // C0 and C1 are left out because they could only encode ASCII in overlong form.
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;  // overlong
            high = lead == 0xED ? 0x9F : 0xBF; // surrogates
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;  // overlong
            high = lead == 0xF4 ? 0x8F : 0xBF; // above U+10FFFF
        }
        else
        {
            return i;
        }
        // Must precede the reads below; a sequence cut off by the end is invalid, so 41 E2 82
        // gives 1.
        if (i + length > bytes.size())
        {
            return i;
        }
        if (bytes[i + 1] < low || bytes[i + 1] > high)
        {
            return i;
        }
        for (std::size_t k = 2; k < length; ++k)
        {
            if ((bytes[i + k] & 0xC0) != 0x80)
            {
                return i;
            }
        }
        i += length;
    }
    return std::nullopt;
}

} // namespace Varnel::Data
