#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "game/data/Bytes.h"

namespace Varnel::Data
{

// GZip (RFC 1952) of UTF-8 text.
class Compressor
{
public:
    static constexpr std::size_t BufferSize = 4096;
    // Unzip refuses to produce more than this, so a crafted stream cannot exhaust memory.
    static constexpr std::size_t MaxUnzippedBytes = 64u << 20;

    // Copies until a read yields nothing, through one 4096-byte buffer.
    static void CopyTo(std::istream& source, std::ostream& destination);

    // One gzip member at the default compression level.
    static Bytes Zip(std::string_view text);
    // Nothing when the bytes are not exactly one complete gzip member of UTF-8 text.
    static std::optional<std::string> Unzip(const Bytes& bytes);
};

} // namespace Varnel::Data
