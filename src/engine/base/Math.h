#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cellblock
{

// Space is left-handed: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// An upright rectangle given by its lower left corner and its size.
struct Rect
{
    Vec2 Min;
    Vec2 Size;

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

template <class Vector>
float SqrLength(Vector vector)
{
    return glm::dot(vector, vector);
}

/// Whether a vector is too short to have a direction.
template <class Vector>
bool IsZero(Vector vector)
{
    return SqrLength(vector) < 1e-10f;
}

/// The point of the floor under a position.
inline Vec3 OnFloor(Vec3 position)
{
    return {position.x, 0, position.z};
}

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The angles of FromEuler, each in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat FromYaw(float degrees);

/// The upright rotation whose forward axis points along `direction`; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);

/// Turns the short way round; `t` is limited to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

/// Moves at most `maxStep`, and never past the target.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);

} // namespace cellblock
