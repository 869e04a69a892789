#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>

namespace cellblock
{

/// The camera's field of view, in degrees: narrower and a station fills the screen, wider and the room bends.
constexpr float MIN_FIELD_OF_VIEW = 10;
constexpr float MAX_FIELD_OF_VIEW = 120;

/// Where a number can lie for the game to be played. Not a number lies nowhere.
struct Range
{
    float Low = -INFINITY;
    float High = INFINITY;
    bool IsLowIn = true;
    bool IsHighIn = true;

    bool Holds(float value) const
    {
        return (value > Low || (IsLowIn && value == Low)) && (value < High || (IsHighIn && value == High));
    }

    std::string Text() const
    {
        if (High == INFINITY)
            return IsLowIn ? fmt::format("{:g} or more", Low) : fmt::format("above {:g}", Low);
        if (Low == High)
            return fmt::format("{:g}", Low);
        const std::string low = fmt::format("{} {:g}", IsLowIn ? "from" : "above", Low);
        if (!IsHighIn)
            return fmt::format("{} and below {:g}", low, High);
        return fmt::format("{} {} {:g}", low, IsLowIn ? "to" : "and at most", High);
    }
};

constexpr Range Above(float low, float high = INFINITY)
{
    return {.Low = low, .High = high, .IsLowIn = false};
}

constexpr Range From(float low, float high = INFINITY)
{
    return {.Low = low, .High = high};
}

constexpr Range FromBelow(float low, float high)
{
    return {.Low = low, .High = high, .IsHighIn = false};
}

template <class Member>
struct ClassOf;

template <class Row, class Value>
struct ClassOf<Value Row::*>
{
    using Type = Row;
};

template <auto Member>
float FieldOf(const typename ClassOf<decltype(Member)>::Type& row)
{
    return static_cast<float>(row.*Member);
}

/// A number of a row of the balance, and where it can lie.
template <class Row>
struct Bound
{
    std::string_view Field;
    float (*Value)(const Row&);
    Range Within;
    std::string_view Why;
};

/// What the check says of a number out of its range; the field is left out where the place names it.
inline std::string OutOfRange(std::string_view field, const Range& range, float value, std::string_view why)
{
    const std::string what = field.empty() ? "" : fmt::format("{} ", field);
    return fmt::format("{}must be {}, not {:g}{}{}", what, range.Text(), value, why.empty() ? "" : ": ", why);
}

} // namespace cellblock
