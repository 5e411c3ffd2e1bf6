#pragma once

// The number of global operator new calls so far in this program. While watching, each
// one also passes through AllocatedWhileWatching, a place for a debugger breakpoint.
class AllocationCounter
{
public:
    static long long Count();
    static void SetWatching(bool watching);
};
