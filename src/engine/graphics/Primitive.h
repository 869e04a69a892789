#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace cellblock
{

enum class PrimitiveKind
{
    Box,
    Sphere,
    Dome,
    Capsule,
    Cylinder,
    Torus,
    Prism,
    Quad,
    Disc,
    Shade,
};

/// A primitive, centred on the origin with its axis along y.
struct Primitive
{
    PrimitiveKind Kind = PrimitiveKind::Box;

    /// Box, quad and shade: the edges. Sphere and dome: the radii. Capsule and cylinder: lower radius, height, upper
    /// radius. Torus: the radii of ring and tube. Disc: outer and inner radius. Prism: the height, in y.
    Vec3 Size;

    /// The radius of the edges; for a shade, how far it fades out.
    float Round = 0;

    /// The steps round the axis; 0 chooses them by size.
    int Sides = 0;

    /// A prism's corners in x and z. Each must be visible from the origin.
    std::vector<Vec2> Corners;
};

/// Triangles that run clockwise when seen from outside.
struct Surface
{
    struct Point
    {
        Vec3 Position;
        Vec3 Normal;
        float Opacity = 1;
    };

    std::vector<Point> Points;
    std::vector<int> Indices;
};

/// `scale` is how much larger than its own size the shape will be shown.
Surface Tessellate(const Primitive& shape, float scale);

} // namespace cellblock
