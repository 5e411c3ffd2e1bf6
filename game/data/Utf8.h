#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Varnel::Data
{

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
class Utf8
{
public:
    // The offset of the first byte that does not start or continue a valid sequence.
    static std::optional<std::size_t> FirstInvalid(std::span<const std::uint8_t> bytes);
    static bool IsValid(std::span<const std::uint8_t> bytes) { return !FirstInvalid(bytes); }
    static std::string ToString(std::span<const std::uint8_t> bytes)
    {
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

} // namespace Varnel::Data
