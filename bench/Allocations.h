#pragma once

#include <cstdint>

namespace cellblock
{

/// How often this program has called operator new.
std::int64_t AllocationCount();

} // namespace cellblock
