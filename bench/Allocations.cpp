/*
 * Replaces the program's global operator new and delete with versions over malloc and free, so
 * that allocations can be counted and, while tracing is on, grouped by call stack. Each untraced
 * step is one increment of a shared counter; with tracing, Remember also files the current stack
 * in a map, which PrintAllocationTraces sorts, prints and empties. A flag for each thread keeps
 * the tracing's own allocations out of both.
 */
#include "bench/Allocations.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

// This file's operator new takes its memory from malloc, which the compiler cannot see where it inlines a map's nodes.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{

std::atomic<std::int64_t> count;

/// The return addresses of a call of operator new, innermost first.
using Stack = std::array<void*, 16>;

bool isTracing = false;
thread_local bool isInHook = false;

std::map<Stack, std::int64_t>& Stacks()
{
    static std::map<Stack, std::int64_t> stacks;
    return stacks;
}

void Remember()
{
    // Inserting into the map calls operator new again. The flag makes that call a plain one, where
    // otherwise it would recurse without end.
    isInHook = true;
    // Zero-filled, so that a stack of fewer than 16 calls ends in nulls and equal stacks compare
    // equal as keys.
    Stack stack{};
    backtrace(stack.data(), static_cast<int>(stack.size()));
    ++Stacks()[stack];
    isInHook = false;
}

} // namespace

std::int64_t cellblock::AllocationCount()
{
    return count;
}

void cellblock::TraceAllocations(bool on)
{
    isTracing = on;
}

void cellblock::PrintAllocationTraces(std::int64_t frames)
{
    std::vector<std::pair<Stack, std::int64_t>> stacks(Stacks().begin(), Stacks().end());
    std::ranges::sort(stacks, [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [stack, calls] : stacks)
    {
        std::fprintf(stderr, "%.4f allocations a frame from:\n",
                     static_cast<double>(calls) / static_cast<double>(frames));
        for (void* address : stack)
        {
            Dl_info where{};
            if (address && dladdr(address, &where) && where.dli_fname)
            {
                // A return address lies just after its call. One less falls inside the call, so
                // that the line looked up is the caller's.
                std::fprintf(
                    stderr, "  %s 0x%zx\n", where.dli_fname,
                    static_cast<std::size_t>(static_cast<char*>(address) - static_cast<char*>(where.dli_fbase)) - 1);
            }
        }
    }
    Stacks().clear();
}

void* operator new(std::size_t size)
{
    // The tracing's own are not counted.
    if (!isInHook)
        count.fetch_add(1, std::memory_order_relaxed);
    if (isTracing && !isInHook)
        Remember();
    // malloc may answer null for zero bytes, which would pass for a failure here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
