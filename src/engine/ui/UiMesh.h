#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <vector>

namespace cellblock
{

/// A rounded rectangle.
struct UiShape
{
    Rect Area;
    float Radius = 0;

    /// The width of the band along the edge that is drawn; 0 for the whole.
    float Stroke = 0;
    float Blur = 0;

    /// The part of a turn that is drawn, clockwise from the top.
    float Sweep = 1;
};

enum class UiPaint
{
    Shape,
    Sprite,
    Glyph,
};

struct UiVertex
{
    Vec3 Position;

    /// xy: from the middle of the quad, in its own units. zw: in the atlas, or for a shape its half size.
    Vec4 Coordinates;
    Vec4 Tint;

    /// A shape's radius, stroke and blur, or the distance at which a glyph has its edge; and the sweep.
    Vec4 Style;
    float Paint = 0;
};

/// The quads of the interface, four vertices each, in drawing order.
class UiMesh
{
public:
    /// Carries the quads that are added from now on into the world.
    Mat4 Transform{1};

    std::vector<UiVertex> Vertices;

    void AddShape(const UiShape& shape, Color color) { AddShape(shape, color, color); }
    void AddShape(const UiShape& shape, Color top, Color bottom);
    void AddSprite(Rect target, Rect source, Color tint, float sweep = 1);

    /// `edge` is the value of the distance field that bounds the glyph: a half for its true outline.
    void AddGlyph(Rect target, Rect source, Color color, float edge);

private:
    void AddQuad(UiPaint paint, Rect target, Rect source, Color top, Color bottom, Vec4 style);
};

} // namespace cellblock
