/*
 * Packs text into gzip bytes and unpacks it again with zlib, and copies streams in blocks. Unzip
 * grows its result one buffer at a time because the unpacked size is not known beforehand.
 */
#include "game/data/Compressor.h"

#include <array>

#include <zlib.h>

#include "game/data/Utf8.h"

namespace Varnel::Data
{

namespace
{

constexpr int GzipWindowBits = 15 + 16; // 15-bit window, gzip header and trailer

} // namespace

void Compressor::CopyTo(std::istream& source, std::ostream& destination)
{
    std::array<char, BufferSize> buffer;
    for (;;)
    {
        // A short last read still reports its bytes through gcount, so 10000 bytes are written as
        // 4096, 4096 and 1808.
        source.read(buffer.data(), buffer.size());
        const std::streamsize count = source.gcount();
        if (count <= 0)
        {
            return;
        }
        destination.write(buffer.data(), count);
    }
}

Bytes Compressor::Zip(std::string_view text)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH has room for
    // everything; the result is then cut to what was written.
    Bytes result(deflateBound(&stream, static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = result.data();
    stream.avail_out = static_cast<uInt>(result.size());
    deflate(&stream, Z_FINISH);
    result.resize(stream.total_out);
    deflateEnd(&stream);
    return result;
}

std::optional<std::string> Compressor::Unzip(const Bytes& bytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
    {
        return std::nullopt;
    }
    std::string text;
    std::array<Bytef, BufferSize> buffer;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK)
    {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        if (text.size() > MaxUnzippedBytes || (status == Z_BUF_ERROR && stream.avail_in == 0))
        {
            break;
        }
    }
    // Input left over after the end of the stream, such as a second gzip member, fails here, and
    // so does a stream that was cut short.
    const bool complete = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!complete || !Utf8::IsValid({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}))
    {
        return std::nullopt;
    }
    return text;
}

} // namespace Varnel::Data
