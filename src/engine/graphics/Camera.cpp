/*
 * Turns a camera's pose and lens into matrices, and uses them to carry points to pixels and pixels
 * back to rays. The projection adds the lens shift, which the ray has to take off again. While
 * enabled, a camera is listed in the graphics world.
 */
#include "engine/graphics/Camera.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cellblock
{

namespace
{

constexpr float NEAR_PLANE = 0.3f;
constexpr float FAR_PLANE = 80;
constexpr float PHONE_ASPECT = 540.0f / 1170;

} // namespace

Mat4 Camera::View() const
{
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const
{
    const Vec2 size = glm::max(GetEngine().GetScreen().Size, Vec2(1));
    const float aspect = size.x / size.y;
    // Below the phone's aspect the tangent of the half angle grows, which keeps the width in view:
    // 540 by 2340 pixels has half that aspect, so the tangent doubles.
    const float slope = std::tan(glm::radians(FieldOfView) / 2) * std::max(1.0f, PHONE_ASPECT / aspect);
    Mat4 projection = glm::perspective(2 * std::atan(slope), aspect, NEAR_PLANE, FAR_PLANE);
    // This column is multiplied by the depth, which the division by w takes out again, so the
    // shift is the same at every distance.
    projection[2][0] += Shift.x;
    projection[2][1] += Shift.y;
    return projection;
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const Vec2 centered = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    return {(centered + 1.0f) / 2.0f * GetEngine().GetScreen().Size, clip.w};
}

Ray Camera::ScreenToRay(Vec2 pixel) const
{
    const Mat4 projection = Projection();
    const Vec2 centered = pixel / GetEngine().GetScreen().Size * 2.0f - 1.0f - Shift;
    const Vec3 direction{centered.x / projection[0][0], centered.y / projection[1][1], 1};
    return {Object().Position(), Object().Rotation() * glm::normalize(direction)};
}

void Camera::Describe(Fields& fields)
{
    fields.Optional("fieldOfView", FieldOfView);
    fields.Optional("background", Background);
    fields.Check(FieldOfView > 0 && FieldOfView < 180, "fieldOfView", "expected an angle between 0 and 180");
}

void Camera::OnEnable()
{
    GetEngine().Graphics().Cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(GetEngine().Graphics().Cameras, this);
}

} // namespace cellblock
