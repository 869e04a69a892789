#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cellblock
{

/// A point as the floor plan shows it: its x and z.
inline Vec2 ToPlan(Vec3 point)
{
    return {point.x, point.z};
}

inline Vec3 FromPlan(Vec2 point)
{
    return {point.x, 0, point.y};
}

/// How a point of the floor plan lies to a shape's outline.
struct Clearance
{
    /// Negative inside.
    float Distance = 0;

    /// The way that leads away from the shape.
    Vec2 Outward;
};

/// An upright box with a skin around it, in the world. A sphere is all skin, and a capsule's box is only its axis.
struct Shape
{
    /// What reaches no higher than this is walked over.
    static constexpr float FLOOR_TOLERANCE = 0.02f;

    Vec3 Center;
    Vec3 HalfSize;
    float Radius = 0;

    /// The box's own x axis on the floor plan.
    Vec2 Right{1, 0};

    float Top() const { return Center.y + HalfSize.y + Radius; }
    float Bottom() const { return Center.y - HalfSize.y - Radius; }

    /// Whether this is something to stand on: its top is at y = 0.
    bool IsFloor() const { return std::abs(Top()) <= FLOOR_TOLERANCE; }

    /// Whether someone of this height who stands on the floor could walk into it.
    bool ObstructsUpTo(float height) const { return Top() > FLOOR_TOLERANCE && Bottom() < height; }

    /// The bounds on the floor plan.
    Rect Footprint() const;

    /// In line: the content check asks it for every point of its floor plans, and the physics every frame.
    Clearance ClearanceOf(Vec2 point) const;

    /// For a round body of this radius that heads into a face of the box and meets it within `within` of one of the
    /// face's ends: the way along the face that takes it clear of that end. Nothing for a round shape, or for a body
    /// that meets a face further in, comes at a slant, or heads away from that end.
    std::optional<Vec2> WayRoundEnd(Vec2 point, Vec2 heading, float radius, float within) const;
    bool Overlaps(const Shape& other) const;

    /// How far a round body of this radius at `point` must go along a direction of unit length to be clear of the
    /// shape; 0 if it is clear already.
    float ExitAlong(Vec2 point, Vec2 direction, float radius) const;

    /// How far along a ray of unit direction the shape begins; nothing when the ray misses it or starts inside.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction) const;

    bool operator==(const Shape&) const = default;
};

[[gnu::always_inline]] inline Clearance Shape::ClearanceOf(Vec2 point) const
{
    const Vec2 offset = point - ToPlan(Center);
    const Vec2 across{-Right.y, Right.x};
    const Vec2 local{glm::dot(offset, Right), glm::dot(offset, across)};
    const Vec2 beyond = glm::abs(local) - ToPlan(HalfSize);

    Vec2 outward = glm::max(beyond, 0.0f);
    float distance = glm::length(outward);
    if (distance > 0)
    {
        outward /= distance;
    }
    else
    {
        distance = std::max(beyond.x, beyond.y);
        outward = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    }
    return {distance - Radius, Right * std::copysign(outward.x, local.x) + across * std::copysign(outward.y, local.y)};
}

} // namespace cellblock
