/*
 * Turns one 64-bit state into whole numbers, floats and points. Every draw goes through Next,
 * which moves the state on, so the same seed gives the same results only if the calls come in the
 * same order.
 */
#include "engine/base/RandomSource.h"

#include <cmath>
#include <numbers>

namespace cellblock
{

std::uint64_t RandomSource::Next()
{
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, as the width can exceed an int: -2000000000 to 2000000000 counts 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max)
{
    const float unit = static_cast<float>(Next() >> 40) * 0x1p-24f;
    return min + (max - min) * unit;
}

Vec2 RandomSource::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the area; without it they would crowd at the
    // centre.
    return std::sqrt(Range(0.0f, 1.0f)) * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace cellblock
