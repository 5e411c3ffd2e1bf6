// The local copies of saves a process leaves in the data folder, read at the next start.
// Whatever the bytes of such a file, reading them answers without crashing; what reads
// as a copy writes and reads back as the same copy; and any copy, however odd its texts,
// survives its own file.
#include <cstddef>
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "game/data/LocalSaveCopy.h"

using Varnel::Data::Bytes;
using Varnel::Data::LocalSaveCopy;

namespace
{

void CheckRoundTrip(const LocalSaveCopy::Content& content)
{
    const std::optional<LocalSaveCopy::Content> again = LocalSaveCopy::Decode(LocalSaveCopy::Encode(content));
    if (!again || !(*again == content))
    {
        __builtin_trap();
    }
}

std::optional<Bytes> MaybeBytes(FuzzedDataProvider& input)
{
    if (!input.ConsumeBool())
    {
        return std::nullopt;
    }
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 64));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(data, data + size);
    if (const std::optional<LocalSaveCopy::Content> content = LocalSaveCopy::Decode(bytes))
    {
        CheckRoundTrip(*content);
    }

    // The same bytes as the parts of a copy.
    FuzzedDataProvider input(data, size);
    LocalSaveCopy::Content content;
    content.player = input.ConsumeRandomLengthString(32);
    content.savedGame = input.ConsumeRandomLengthString(32);
    content.cloud = MaybeBytes(input);
    if (input.ConsumeBool())
    {
        content.base = input.ConsumeRandomLengthString(64);
    }
    content.sent = MaybeBytes(input);
    for (int names = input.ConsumeIntegralInRange(0, 3); names > 0; --names)
    {
        content.absorbed.push_back(input.ConsumeRandomLengthString(16));
    }
    content.record = input.ConsumeRemainingBytesAsString();
    CheckRoundTrip(content);
    return 0;
}
