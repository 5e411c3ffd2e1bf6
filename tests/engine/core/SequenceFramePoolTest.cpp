#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/SequenceFramePool.h"

using Engine::SequenceFramePool;

namespace
{

// Sizes that share a class reuse each other's frames; other classes and oversized frames
// never see them.
TEST(SequenceFramePoolTest, AFreedFrameGoesToTheNextFrameOfItsSizeClassOnly)
{
    const struct
    {
        std::size_t freed;
        std::size_t asked;
        bool reused;
    } cases[] = {
        {150, 150, true}, {129, 192, true}, // both three granules
        {1, 64, true},    {192, 193, false},
        {64, 65, false},  {SequenceFramePool::LargestKept, SequenceFramePool::LargestKept, true},
    };
    for (const auto& c : cases)
    {
        void* frame = SequenceFramePool::Allocate(c.freed);
        std::memset(frame, 0xab, c.freed);
        SequenceFramePool::Release(frame, c.freed);
        void* next = SequenceFramePool::Allocate(c.asked);
        EXPECT_EQ(next == frame, c.reused) << c.freed << " freed, " << c.asked << " asked";
        std::memset(next, 0xcd, c.asked); // the whole class is usable (ASan checks)
        SequenceFramePool::Release(next, c.asked);
        if (next != frame)
        {
            // Take the first frame back out so the next case starts from an empty class.
            SequenceFramePool::Release(SequenceFramePool::Allocate(c.freed), c.freed);
        }
    }
}

TEST(SequenceFramePoolTest, FramesAliveTogetherAreDistinctAndComeBackLastFreedFirst)
{
    void* a = SequenceFramePool::Allocate(100);
    void* b = SequenceFramePool::Allocate(100);
    ASSERT_NE(a, b);
    SequenceFramePool::Release(a, 100);
    SequenceFramePool::Release(b, 100);
    void* first = SequenceFramePool::Allocate(100);
    void* second = SequenceFramePool::Allocate(100);
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    SequenceFramePool::Release(first, 100);
    SequenceFramePool::Release(second, 100);
}

TEST(SequenceFramePoolTest, OversizedFramesAreNotKept)
{
    void* small = SequenceFramePool::Allocate(100);
    const std::size_t kept = SequenceFramePool::KeptBytes();
    SequenceFramePool::Release(small, 100);
    ASSERT_EQ(SequenceFramePool::KeptBytes(), kept + 2 * SequenceFramePool::Granule) << "a small one is kept";

    const std::size_t size = SequenceFramePool::LargestKept + 1;
    void* big = SequenceFramePool::Allocate(size);
    std::memset(big, 0, size);
    SequenceFramePool::Release(big, size); // back to the heap: ASan would report a leak or a bad free
    EXPECT_EQ(SequenceFramePool::KeptBytes(), kept + 2 * SequenceFramePool::Granule);
    SequenceFramePool::Release(nullptr, 100);
    EXPECT_EQ(SequenceFramePool::KeptBytes(), kept + 2 * SequenceFramePool::Granule)
        << "nothing released, nothing kept";
}

#if defined(__SANITIZE_ADDRESS__)
// A sequence frame used after its sequence ended is still reported, though it is kept.
TEST(SequenceFramePoolDeathTest, AKeptFrameTrapsUntilHandedOutAgain)
{
    auto* frame = static_cast<volatile char*>(SequenceFramePool::Allocate(100));
    SequenceFramePool::Release(const_cast<char*>(frame), 100);
    EXPECT_DEATH(frame[40] = 1, "use-after-poison");
    frame = static_cast<volatile char*>(SequenceFramePool::Allocate(100));
    frame[40] = 1;
    SequenceFramePool::Release(const_cast<char*>(frame), 100);
}
#endif

} // namespace
