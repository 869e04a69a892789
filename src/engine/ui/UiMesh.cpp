/*
 * Turns shapes, sprites and glyphs into quads of one common vertex layout, with Paint telling them
 * apart. The public methods pack their own parameters into Style and go through AddQuad. AddQuad
 * applies the Transform set at that moment, so a later change leaves the earlier quads where they
 * are.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// A shape's quad is this much larger than the shape, in its own units, to hold the smoothed edge.
constexpr float EDGE_ROOM = 2;

} // namespace

void UiMesh::AddShape(const UiShape& shape, Color top, Color bottom)
{
    const Vec2 half = shape.Area.Size / 2.0f;
    const float shortest = std::min(half.x, half.y);
    if (shortest <= 0)
        return;

    // A thin shape gets less room: one of 100 by 3 has a shortest half side of 1.5, so without
    // blur its quad is 103 by 6.
    const float room = std::min(EDGE_ROOM, shortest) + shape.Blur;
    const Rect quad{shape.Area.Min - room, shape.Area.Size + 2 * room};
    const Vec4 style{std::clamp(shape.Radius, 0.0f, shortest), shape.Stroke, shape.Blur, shape.Sweep};
    AddQuad(UiPaint::Shape, quad, {half, {}}, top, bottom, style);
}

void UiMesh::AddSprite(Rect target, Rect source, Color tint, float sweep)
{
    AddQuad(UiPaint::Sprite, target, source, tint, tint, {0, 0, 0, sweep});
}

void UiMesh::AddGlyph(Rect target, Rect source, Color color, float edge)
{
    AddQuad(UiPaint::Glyph, target, source, color, color, {edge, 0, 0, 1});
}

void UiMesh::AddQuad(UiPaint paint, Rect target, Rect source, Color top, Color bottom, Vec4 style)
{
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
    {
        const Vec2 point = target.Min + target.Size * corner;
        // The source's y runs against the target's: the lower edge of the target takes the far y
        // of the source.
        const Vec2 texel = source.Min + source.Size * Vec2(corner.x, 1 - corner.y);
        Vertices.push_back({Transform * Vec4(point, 0, 1),
                            {point - target.Center(), texel},
                            (corner.y > 0 ? top : bottom).ToVec4(),
                            style,
                            static_cast<float>(paint)});
    }
}

} // namespace cellblock
