#pragma once

#include "engine/base/Math.h"

#include <array>

namespace cellblock
{

class Camera;
struct Bounds;

/// Props are drawn sheared by z += PROP_SHEAR * y, which shows their fronts to a camera that looks steeply down.
inline constexpr float PROP_SHEAR = 0.3f;

/// The box round a box that is drawn sheared by z += shear * y.
Bounds Sheared(const Bounds& box, float shear);

/// The camera as one frame is drawn from it.
class Viewpoint
{
public:
    const Mat4 ViewProjection;
    const Vec3 Eye;
    const Quat Rotation;

    explicit Viewpoint(const Camera& camera);

    /// Whether any of a box may show, once it is sheared.
    bool Sees(const Bounds& box) const;

    /// Tips a figure that stands at `feet` away from the camera, so that its face shows.
    Mat4 Lean(Vec3 feet, float share) const;

    /// Whether something in one box may stand between the eye and any point of another: whether the first meets the
    /// pyramid from the eye to the second.
    bool MayCover(const Bounds& thing, const Bounds& covered) const;

private:
    std::array<Vec4, 4> _sides;
};

} // namespace cellblock
