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

Mat4 Viewpoint::Lean(Vec3 feet, float share) const
{
    const float pitch = glm::degrees(std::atan2(Eye.y - feet.y, feet.z - Eye.z));
    const float lean = glm::clamp(pitch - FIGURE_PITCH, MIN_LEAN, MAX_LEAN) * share;
    const Vec3 lifted = MoveTowards(feet, Eye, LEAN_LIFT * share);
    return glm::translate(glm::rotate(glm::translate(Mat4(1), lifted), glm::radians(lean), RIGHT), -feet);
}

} // namespace cellblock
