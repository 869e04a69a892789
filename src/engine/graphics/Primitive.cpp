/*
 * Turns a primitive into triangles with normals. Round shapes are drawn as a profile, a line of
 * points in the plane of the axis, which Sweep carries round a circle or a rectangle and joins
 * into bands; prisms, quads and sharp boxes are built from flat faces. Both ways end in
 * AddTriangle, which settles the winding from the normals, so callers may list corners in either
 * direction but must give outward normals. Points that share a place but not a normal make a hard
 * edge.
 */
#include "engine/graphics/Primitive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cellblock
{

namespace
{

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
constexpr float FULL_TURN = 4 * QUARTER_TURN;

/// A point of an outline that is swept round the y axis: x is the distance from the axis.
struct ProfilePoint
{
    Vec2 Position;
    Vec2 Normal;
    float Opacity = 1;
};

using Profile = std::vector<ProfilePoint>;

/// One step of a sweep: the profile stands at `Center` and points along `Direction`.
struct Spoke
{
    Vec2 Center;
    Vec2 Direction;
};

Vec2 Direction(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

/// Enough steps that a circle of this radius looks round from the game's distance.
int SidesFor(float radius)
{
    // Doubling keeps the count even: a radius of 0.25 gives 24 sides, while 1 would give 48 and is
    // held to 36.
    return std::clamp(2 * static_cast<int>(std::lround(24 * std::sqrt(radius))), 6, 36);
}

int CornerStepsFor(float radius)
{
    return radius < 0.021f ? 1 : radius < 0.06f ? 2 : 3;
}

/// Winds the triangle by its normals, and drops it if it has no area.
void AddTriangle(Surface& surface, int a, int b, int c)
{
    const auto& points = surface.Points;
    const Vec3 face = glm::cross(points[b].Position - points[a].Position, points[c].Position - points[a].Position);
    if (SqrLength(face) < 1e-15f)
        return;
    if (glm::dot(face, points[a].Normal + points[b].Normal + points[c].Normal) < 0)
        std::swap(b, c);
    surface.Indices.insert(surface.Indices.end(), {a, b, c});
}

// Fans out from the first corner, so the corners must be in order round a convex outline. The face
// gets points of its own, which keeps its edges hard.
void AddFace(Surface& surface, const std::vector<Vec3>& corners, Vec3 normal)
{
    const int first = static_cast<int>(surface.Points.size());
    for (const Vec3& corner : corners)
        surface.Points.push_back({corner, normal});
    for (int i = 2; i < std::ssize(corners); ++i)
        AddTriangle(surface, first, first + i - 1, first + i);
}

void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps)
{
    for (int i = 0; i <= steps; ++i)
    {
        const Vec2 normal = Direction(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

Surface Sweep(const Profile& profile, const std::vector<Spoke>& spokes)
{
    Surface surface;
    for (const auto& [center, direction] : spokes)
    {
        for (const auto& [position, normal, opacity] : profile)
        {
            const Vec2 flat = center + direction * position.x;
            surface.Points.push_back(
                {{flat.x, position.y, flat.y}, {direction.x * normal.x, normal.y, direction.y * normal.x}, opacity});
        }
    }

    // Points lie spoke after spoke, so adding the row count reaches the same profile point on the
    // next spoke, and the remainder closes the ring: with 5 rows and 8 spokes, point 37 joins
    // point 2.
    const int rows = static_cast<int>(profile.size());
    const int count = static_cast<int>(surface.Points.size());
    for (int a = 0; a < count; ++a)
    {
        if (a % rows == rows - 1)
            continue;
        const int b = (a + rows) % count;
        AddTriangle(surface, a, b, b + 1);
        AddTriangle(surface, a, b + 1, a + 1);
    }
    return surface;
}

Surface Lathe(const Profile& profile, int sides)
{
    std::vector<Spoke> spokes;
    spokes.reserve(static_cast<std::size_t>(std::max(sides, 0)));
    // The first spoke is not repeated at the end, because Sweep joins the last one to it.
    for (int i = 0; i < sides; ++i)
        spokes.push_back({{}, Direction(FULL_TURN * static_cast<float>(i) / static_cast<float>(sides))});
    return Sweep(profile, spokes);
}

/// Sweeps a profile round a rectangle, and closes the ends that it leaves open.
Surface SweepRectangle(const Profile& profile, Vec2 half, int steps)
{
    const std::array<Vec2, 4> corners{{{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}}};
    std::vector<Spoke> spokes;
    for (int corner = 0; corner < 4; ++corner)
    {
        for (int i = 0; i <= steps; ++i)
        {
            // Each corner turns through its own quarter. The next starts in the direction where
            // this one ended but at another centre, and that gap becomes a flat side.
            const float quarters = static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(steps);
            spokes.push_back({corners[corner], Direction(quarters * QUARTER_TURN)});
        }
    }

    Surface surface = Sweep(profile, spokes);
    // The end faces span only the corner centres, so they meet the profile where it starts or ends
    // at x = 0. A faded end, as in a shade, gets none.
    for (const ProfilePoint& end : {profile.front(), profile.back()})
    {
        std::vector<Vec3> face;
        face.reserve(corners.size());
        for (const Vec2& corner : corners)
            face.emplace_back(corner.x, end.Position.y, corner.y);
        if (end.Opacity > 0)
            AddFace(surface, face, UP * end.Normal.y);
    }
    return surface;
}

Surface Prism(const std::vector<Vec2>& corners, float height, float bevel)
{
    Surface surface;
    const Vec3 lift = UP * (height / 2);
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        const Vec2& next = corners[(i + 1) % corners.size()];
        const Vec3 a{corners[i].x, 0, corners[i].y};
        const Vec3 b{next.x, 0, next.y};
        Vec3 out = glm::normalize(glm::cross(b - a, UP));
        // Points away from the origin, which works only if the origin lies on the inner side of
        // the edge.
        out *= glm::dot(out, a) < 0 ? -1.0f : 1.0f;

        AddFace(surface, {a - lift, b - lift, b + lift, a + lift}, out);
        for (const float side : {-1.0f, 1.0f})
        {
            // Each end is a low pyramid: a height of 0.2 and a bevel of 0.05 put the peaks 0.15
            // above and below the centre. A bevel of 0 makes it flat.
            const Vec3 peak = (lift + UP * bevel) * side;
            const Vec3 normal = glm::normalize(glm::cross(b - a, peak - a - lift * side));
            AddFace(surface, {peak, a + lift * side, b + lift * side}, normal.y * side < 0 ? -normal : normal);
        }
    }
    return surface;
}

Surface Box(Vec3 size, float round, float scale)
{
    const Vec3 half = size / 2.0f;
    // A larger rounding would make the arcs overlap.
    const float radius = std::min({round, half.x, half.y, half.z});
    if (radius > 0)
    {
        const int steps = CornerStepsFor(radius * scale);
        Profile profile;
        AddArc(profile, {0, radius - half.y}, radius, -QUARTER_TURN, 0, steps);
        AddArc(profile, {0, half.y - radius}, radius, 0, QUARTER_TURN, steps);
        // The rectangle shrinks by the radius that the profile adds again, so the outer size
        // holds.
        return SweepRectangle(profile, Vec2(half.x, half.z) - radius, steps);
    }

    Surface surface;
    const glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis)
    {
        const Vec3 u = axes[(axis + 1) % 3] * half;
        const Vec3 v = axes[(axis + 2) % 3] * half;
        for (const Vec3& normal : {axes[axis], -axes[axis]})
        {
            const Vec3 center = normal * half;
            AddFace(surface, {center - u - v, center + u - v, center + u + v, center - u + v}, normal);
        }
    }
    return surface;
}

Surface Ellipsoid(Vec3 radii, bool upperHalf, int sides)
{
    Profile profile;
    // The base ends at the rim with a downward normal and the arc starts there with an outward
    // one, so the rim stays sharp.
    if (upperHalf)
        profile = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    AddArc(profile, {}, 1, upperHalf ? 0 : -QUARTER_TURN, QUARTER_TURN, std::max(2, sides / (upperHalf ? 4 : 2)));

    Surface surface = Lathe(profile, sides);
    // Normals are divided, not multiplied, by the radii to stay at right angles to the stretched
    // surface.
    for (Surface::Point& point : surface.Points)
        point = {point.Position * radii, glm::normalize(point.Normal / radii)};
    return surface;
}

// The height includes both round ends: for a size of 0.2, 1, 0.1 the arcs centre at -0.3 and 0.4.
Profile CapsuleProfile(Vec3 size, int sides)
{
    Profile profile;
    const int steps = std::max(2, sides / 4);
    AddArc(profile, {0, size.x - size.y / 2}, size.x, -QUARTER_TURN, 0, steps);
    AddArc(profile, {0, size.y / 2 - size.z}, size.z, 0, QUARTER_TURN, steps);
    return profile;
}

Profile CylinderProfile(Vec3 size, float round)
{
    const float half = size.y / 2;
    // A cone has an upper radius of 0, so its rounding is 0 too.
    const float radius = std::min({round, half, size.x, size.z});
    // At right angles to the slanting side; the normal leans up when the lower radius is larger.
    const Vec2 side = glm::normalize(Vec2(size.y, size.x - size.z));
    return {{{0, -half}, {0, -1}},           {{size.x - radius, -half}, {0, -1}}, {{size.x, radius - half}, side},
            {{size.z, half - radius}, side}, {{size.z - radius, half}, {0, 1}},   {{0, half}, {0, 1}}};
}

Profile TorusProfile(float ring, float tube, int sides)
{
    Profile profile;
    // A full turn repeats the first point at the end, since Sweep does not close a profile on
    // itself.
    AddArc(profile, {ring, 0}, tube, 0, FULL_TURN, sides);
    return profile;
}

} // namespace

Surface Tessellate(const Primitive& shape, float scale)
{
    const Vec3 size = shape.Size;
    const int sides = shape.Sides > 0 ? shape.Sides : SidesFor(std::max(size.x, size.z) * scale);
    const Vec2 flat{0, 1};
    switch (shape.Kind)
    {
    case PrimitiveKind::Box:
        return Box(size, shape.Round, scale);
    case PrimitiveKind::Sphere:
    case PrimitiveKind::Dome:
        return Ellipsoid(size, shape.Kind == PrimitiveKind::Dome, sides);
    case PrimitiveKind::Capsule:
        return Lathe(CapsuleProfile(size, sides), sides);
    case PrimitiveKind::Cylinder:
        return Lathe(CylinderProfile(size, shape.Round), sides);
    case PrimitiveKind::Torus:
        return Lathe(TorusProfile(size.x, size.y, std::max(4, SidesFor(size.y * scale) - 2)), sides);
    case PrimitiveKind::Prism:
        return Prism(shape.Corners, size.y, shape.Round);
    case PrimitiveKind::Disc:
        return Lathe({{{size.y, 0}, flat}, {{size.x, 0}, flat}}, sides);
    case PrimitiveKind::Shade:
        // Solid within the size, then fading outside it: for a Round of 1, opacity falls to 0.8 at
        // 0.45 and to 0 at 1.
        return SweepRectangle({{{}, flat}, {{shape.Round * 0.45f, 0}, flat, 0.8f}, {{shape.Round, 0}, flat, 0}},
                              Vec2(size.x, size.z) / 2.0f, 2);
    case PrimitiveKind::Quad:
        break;
    }

    Surface surface;
    const Vec3 half = size / 2.0f;
    AddFace(surface, {{-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}}, UP);
    return surface;
}

} // namespace cellblock
