#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cellblock
{

namespace
{

Vec2 Across(Vec2 axis)
{
    return {-axis.y, axis.x};
}

/// How far a shape's box reaches from its centre along a direction of the floor plan.
float ReachAlong(const Shape& shape, Vec2 direction)
{
    return shape.HalfSize.x * std::abs(glm::dot(shape.Right, direction)) +
           shape.HalfSize.z * std::abs(glm::dot(Across(shape.Right), direction));
}

bool IsRound(const Shape& shape)
{
    return shape.HalfSize.x == 0 && shape.HalfSize.z == 0;
}

/// A point of the floor plan in the axes of a shape's box.
Vec2 ToBox(const Shape& shape, Vec2 point)
{
    const Vec2 offset = point - ToPlan(shape.Center);
    return {glm::dot(offset, shape.Right), glm::dot(offset, Across(shape.Right))};
}

/// The squared distance from a shape's box to an upright line.
float SqrDistanceToAxis(const Shape& shape, Vec3 center, float halfHeight)
{
    const Vec2 beside = glm::max(glm::abs(ToBox(shape, ToPlan(center))) - ToPlan(shape.HalfSize), 0.0f);
    const float above = std::max(std::abs(center.y - shape.Center.y) - shape.HalfSize.y - halfHeight, 0.0f);
    return SqrLength(beside) + above * above;
}

bool BoxesCross(const Shape& a, const Shape& b)
{
    const Vec2 offset = ToPlan(b.Center - a.Center);
    for (const Vec2& axis : {a.Right, Across(a.Right), b.Right, Across(b.Right)})
    {
        if (std::abs(glm::dot(offset, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis))
            return false;
    }
    return true;
}

/// The squared distance between two boxes on the floor plan that do not cross: from a corner of one to a side of the
/// other.
float SqrDistanceBetween(const Shape& a, const Shape& b)
{
    const auto corners = [](const Shape& shape) {
        const Vec2 along = shape.Right * shape.HalfSize.x;
        const Vec2 across = Across(shape.Right) * shape.HalfSize.z;
        const Vec2 middle = ToPlan(shape.Center);
        return std::array{middle - along - across, middle + along - across, middle + along + across,
                          middle - along + across};
    };
    const auto ca = corners(a);
    const auto cb = corners(b);
    float nearest = INFINITY;
    for (int pass = 0; pass < 2; ++pass)
    {
        const auto& points = pass == 0 ? ca : cb;
        const auto& sides = pass == 0 ? cb : ca;
        for (const Vec2& point : points)
        {
            for (std::size_t i = 0; i < sides.size(); ++i)
            {
                const Vec2 from = sides[i];
                const Vec2 side = sides[(i + 1) % sides.size()] - from;
                const float length = SqrLength(side);
                const float share = length > 0 ? std::clamp(glm::dot(point - from, side) / length, 0.0f, 1.0f) : 0;
                nearest = std::min(nearest, SqrLength(point - (from + side * share)));
            }
        }
    }
    return nearest;
}

bool BoxesOverlap(const Shape& a, const Shape& b)
{
    if (!(a.Bottom() <= b.Top() && b.Bottom() <= a.Top()))
        return false;
    if (BoxesCross(a, b))
        return true;
    const float skin = a.Radius + b.Radius;
    return skin > 0 && SqrDistanceBetween(a, b) <= skin * skin;
}

} // namespace

Rect Shape::Footprint() const
{
    const Vec2 reach = Vec2(ReachAlong(*this, {1, 0}), ReachAlong(*this, {0, 1})) + Radius;
    return {ToPlan(Center) - reach, reach * 2.0f};
}

std::optional<Vec2> Shape::WayRoundEnd(Vec2 point, Vec2 heading, float radius, float within) const
{
    // Within 60 degrees of straight on, and not turned more than a little away from the end.
    constexpr float HEAD_ON = 0.5f;
    constexpr float AWAY = 0.25f;

    if (IsRound(*this) || IsZero(heading))
        return std::nullopt;

    const Vec2 local = ToBox(*this, point);
    const Vec2 beyond = glm::abs(local) - ToPlan(HalfSize);
    const int face = beyond.x > beyond.y ? 0 : 1;
    const int along = 1 - face;
    const Vec2 axes[] = {Right, Across(Right)};

    const Vec2 direction = glm::normalize(heading);
    const Vec2 normal = axes[face] * std::copysign(1.0f, local[face]);
    const Vec2 side = axes[along] * std::copysign(1.0f, local[along]);
    const float inward = HalfSize[along == 0 ? 0 : 2] - std::abs(local[along]);
    const float skin = Radius + radius;
    if (glm::dot(direction, normal) > -HEAD_ON || glm::dot(direction, side) < -AWAY || inward > within ||
        inward < -skin || local[along] == 0)
        return std::nullopt;
    return side * (inward + skin);
}

bool Shape::Overlaps(const Shape& other) const
{
    if (!IsRound(other))
        return IsRound(*this) ? other.Overlaps(*this) : BoxesOverlap(*this, other);

    const float skin = Radius + other.Radius;
    return SqrDistanceToAxis(*this, other.Center, other.HalfSize.y) <= skin * skin;
}

float Shape::ExitAlong(Vec2 point, Vec2 direction, float radius) const
{
    if (ClearanceOf(point).Distance >= radius)
        return 0;

    // Out of the box grown by both skins, which holds the rounded outline: a little further at a corner, never less.
    const Vec2 local = ToBox(*this, point);
    const Vec2 heading{glm::dot(direction, Right), glm::dot(direction, Across(Right))};
    const Vec2 reach = ToPlan(HalfSize) + Radius + radius;
    float exit = INFINITY;
    for (int axis = 0; axis < 2; ++axis)
    {
        if (std::abs(heading[axis]) > 1e-6f)
            exit = std::min(exit, (std::copysign(reach[axis], heading[axis]) - local[axis]) / heading[axis]);
    }
    return std::max(exit, 0.0f);
}

std::optional<float> Shape::Raycast(Vec3 origin, Vec3 direction) const
{
    constexpr int MAX_STEPS = 128;
    constexpr float TOUCHING = 1e-4f;

    // A step as long as the gap cannot pass the surface, and a convex shape that starts to recede never comes back.
    float travelled = 0;
    float lastGap = INFINITY;
    for (int step = 0; step < MAX_STEPS; ++step)
    {
        const float gap = std::sqrt(SqrDistanceToAxis(*this, origin + direction * travelled, 0)) - Radius;
        if (gap <= TOUCHING)
            return step > 0 ? std::optional(travelled) : std::nullopt;
        if (gap >= lastGap)
            break;
        travelled += gap;
        lastGap = gap;
    }
    return std::nullopt;
}

} // namespace cellblock
