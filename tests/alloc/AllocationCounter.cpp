// Counts every global operator new of this test program. A program of its own: the
// replacement applies to everything linked into it.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long long> g_Allocations{0};
std::atomic<bool> g_Watching{false};
// A place for a debugger breakpoint: called for every allocation while watching.
[[gnu::noinline]] void AllocatedWhileWatching() { asm volatile(""); }
} // namespace

void* operator new(std::size_t size)
{
    ++g_Allocations;
    if (g_Watching)
    {
        AllocatedWhileWatching();
    }
    if (void* memory = std::malloc(size ? size : 1))
    {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++g_Allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

long long AllocationCounter::Count() { return g_Allocations.load(); }
void AllocationCounter::SetWatching(bool watching) { g_Watching = watching; }
