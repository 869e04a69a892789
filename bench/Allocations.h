#pragma once

#include <cstdint>

namespace cellblock
{

/// How often this program has called operator new.
std::int64_t AllocationCount();

/// While on, each call of operator new is traced to the calls that led to it.
void TraceAllocations(bool on);

/// Prints each way that operator new was called while traced, the most frequent first, with the share of the frames,
/// as files and offsets for addr2line; and forgets them.
void PrintAllocationTraces(std::int64_t frames);

} // namespace cellblock
