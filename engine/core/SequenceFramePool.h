#pragma once

#include <cstddef>

namespace Engine
{

// Where the coroutine frames of sequences live. A freed frame is kept for the next
// sequence of its size class, so a door opening or a delayed call started in the middle
// of a mission reuses memory instead of reaching the heap. Per thread; the memory kept
// is the most frames of each class that were alive at once. Kept frames are poisoned
// under AddressSanitizer, which still reports a use after the sequence ended.
class SequenceFramePool
{
public:
    static void* Allocate(std::size_t size);
    // `size` is the one given to Allocate.
    static void Release(void* frame, std::size_t size) noexcept;
    // What this thread keeps for reuse, in bytes over every size class (walks the lists).
    static std::size_t KeptBytes();

    // Frames up to this size are kept; larger ones go back to the heap at once.
    static constexpr std::size_t Granule = 64;
    static constexpr std::size_t LargestKept = 32 * Granule;
};

} // namespace Engine
