#include "engine/core/SequenceFramePool.h"

#include <array>
#include <new>

#include <sanitizer/asan_interface.h>

namespace Engine
{

namespace
{
struct FreeFrame
{
    FreeFrame* next;
};

constexpr std::size_t ClassCount = SequenceFramePool::LargestKept / SequenceFramePool::Granule;

// Reachable from here until reused, so leak checkers do not count kept frames.
thread_local std::array<FreeFrame*, ClassCount> t_Free{};

// Class c holds frames of (c + 1) granules; ClassCount for frames not kept.
std::size_t ClassOf(std::size_t size)
{
    if (size > SequenceFramePool::LargestKept)
    {
        return ClassCount;
    }
    return size == 0 ? 0 : (size - 1) / SequenceFramePool::Granule;
}

std::size_t ClassBytes(std::size_t sizeClass)
{
    return (sizeClass + 1) * SequenceFramePool::Granule;
}
} // namespace

void* SequenceFramePool::Allocate(std::size_t size)
{
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == ClassCount)
    {
        return ::operator new(size);
    }
    FreeFrame* frame = t_Free[sizeClass];
    if (!frame)
    {
        return ::operator new(ClassBytes(sizeClass));
    }
    ASAN_UNPOISON_MEMORY_REGION(frame, ClassBytes(sizeClass));
    t_Free[sizeClass] = frame->next;
    return frame;
}

void SequenceFramePool::Release(void* memory, std::size_t size) noexcept
{
    if (!memory)
    {
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == ClassCount)
    {
        ::operator delete(memory);
        return;
    }
    auto* frame = static_cast<FreeFrame*>(memory);
    frame->next = t_Free[sizeClass];
    t_Free[sizeClass] = frame;
    // The link stays readable; the rest of the frame traps until it is handed out again.
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(frame) + sizeof(FreeFrame),
                              ClassBytes(sizeClass) - sizeof(FreeFrame));
}

std::size_t SequenceFramePool::KeptBytes()
{
    std::size_t bytes = 0;
    for (std::size_t sizeClass = 0; sizeClass < ClassCount; ++sizeClass)
    {
        for (const FreeFrame* frame = t_Free[sizeClass]; frame; frame = frame->next)
        {
            bytes += ClassBytes(sizeClass);
        }
    }
    return bytes;
}

} // namespace Engine
