#include "engine/render/Viewpoint.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/TriangleMesh.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace cellblock
{

namespace
{

/// Figures lean as if they were seen from this many degrees above, within limits.
constexpr float FIGURE_PITCH = 36;
constexpr float MIN_LEAN = 18;
constexpr float MAX_LEAN = 34;

/// Leaning would sink the far foot into the floor. A step along the line of sight lifts it out, and cannot be seen.
constexpr float LEAN_LIFT = 0.04f;

} // namespace

Viewpoint::Viewpoint(const Camera& camera)
    : ViewProjection(camera.ViewProjection()), Eye(camera.Object().Position()), Rotation(camera.Object().Rotation())
{
    Mat4 shear(1);
    shear[1].z = PROP_SHEAR;
    const Mat4 rows = glm::transpose(ViewProjection * shear);
    _sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Viewpoint::Sees(const Bounds& box) const
{
    const auto reachesInside = [&box](const Vec4& side) {
        const Vec3 farthest = glm::mix(box.Min, box.Max, glm::greaterThan(Vec3(side), Vec3(0)));
        return glm::dot(Vec3(side), farthest) + side.w >= 0;
    };
    return !box.IsEmpty() && std::ranges::all_of(_sides, reachesInside);
}

Bounds Sheared(const Bounds& box, float shear)
{
    Bounds sheared = box;
    sheared.Min.z += shear * (shear > 0 ? box.Min.y : box.Max.y);
    sheared.Max.z += shear * (shear > 0 ? box.Max.y : box.Min.y);
    return sheared;
}

bool Viewpoint::MayCover(const Bounds& thing, const Bounds& covered) const
{
    // The pyramid's cut at t, from 0 at the eye to 1 at the box, is the box drawn towards the eye. On each axis it
    // meets the thing for the t at which its near end lies below the thing's far one and its far end above the near
    // one.
    float first = 0;
    float last = 1;
    const auto keep = [&](float factor, float bound) {
        // factor * t <= bound
        if (factor > 0)
            last = std::min(last, bound / factor);
        else if (factor < 0)
            first = std::max(first, bound / factor);
        else if (bound < 0)
            last = -1;
    };
    for (int axis = 0; axis < 3; ++axis)
    {
        keep(covered.Min[axis] - Eye[axis], thing.Max[axis] - Eye[axis]);
        keep(Eye[axis] - covered.Max[axis], Eye[axis] - thing.Min[axis]);
    }
    return !thing.IsEmpty() && first <= last;
}

Mat4 Viewpoint::Lean(Vec3 feet, float share) const
{
    const float pitch = glm::degrees(std::atan2(Eye.y - feet.y, feet.z - Eye.z));
    const float lean = glm::clamp(pitch - FIGURE_PITCH, MIN_LEAN, MAX_LEAN) * share;
    const Vec3 lifted = MoveTowards(feet, Eye, LEAN_LIFT * share);
    return glm::translate(glm::rotate(glm::translate(Mat4(1), lifted), glm::radians(lean), RIGHT), -feet);
}

} // namespace cellblock
