/*
 * Converts between Euler angles, directions and quaternions, and holds a few helpers for
 * rectangles and steps.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace cellblock
{

bool Rect::Contains(Vec2 point) const
{
    // All four edges count as inside.
    return point.x >= Min.x && point.y >= Min.y && point.x <= Max().x && point.y <= Max().y;
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Vec3 ToEuler(Quat rotation)
{
    const Vec3 right = rotation * RIGHT;
    const Vec3 forward = rotation * FORWARD;
    const float level = std::hypot(forward.x, forward.z);

    // A positive turn about x tips forward down, hence the minus sign.
    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    // Close to vertical, forward's x and z are too small to give a yaw.
    if (level > 1e-4f)
    {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, (rotation * UP).y);
    }
    else
    {
        // Looking straight up or down, yaw and roll are one and the same turn.
        angles.y = std::atan2(-right.z, right.x);
    }
    // Brings -90 to 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat FromYaw(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), UP);
}

Quat LookRotation(Vec3 direction)
{
    if (IsZero(direction))
        return NO_ROTATION;

    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(std::atan2(direction.x, direction.z), UP) * glm::angleAxis(pitch, RIGHT);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep)
{
    const float distance = glm::distance(from, target);
    // A target within reach is returned exactly, which, for a step of 0 or more, also avoids
    // dividing by a distance of 0. Going from 0 to 10 with a step of 3 gives 3.
    return distance <= maxStep ? target : from + (target - from) * (maxStep / distance);
}

} // namespace cellblock
