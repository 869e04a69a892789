#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace cellblock
{

/// A seeded stream of random numbers that is the same on every machine.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();

    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

} // namespace cellblock
