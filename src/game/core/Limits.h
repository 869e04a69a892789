#pragma once

#include <cmath>

namespace cellblock
{

template <class Number>
bool EqualTo(Number a, Number b, Number precision)
{
    return std::abs(a - b) < precision;
}

/// The upper bound is tested first, so unlike std::clamp it takes bounds that cross.
template <class Number>
Number Clamp(Number value, Number min, Number max)
{
    if (value > max)
        return max;
    return value < min ? min : value;
}

/// Limits to [-range, range].
template <class Number>
Number ClampRange(Number value, Number range)
{
    return Clamp(value, -range, range);
}

template <class Number>
Number IncInRange(Number value, Number delta, Number range)
{
    return ClampRange(value + delta, range);
}

/// Zero counts as positive.
template <class Number>
int Positiveness(Number value)
{
    return value < 0 ? -1 : 1;
}

template <class Number>
bool SamePositiveness(Number a, Number b)
{
    return Positiveness(a) == Positiveness(b);
}

} // namespace cellblock
