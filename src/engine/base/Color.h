#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace cellblock
{

/// A colour in gamma space with straight alpha, each part in [0, 1].
struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vec4 ToVec4() const { return {R, G, B, A}; }
    Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

} // namespace cellblock
