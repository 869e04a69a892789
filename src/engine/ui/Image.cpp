/*
 * Draws an interface image into a mesh, either as a sprite or as a rounded rectangle built up from
 * layers. Describe settles which of the two it is, and SetSprite makes it a sprite image later on.
 * Draw then picks DrawSprite or DrawShape, where a horizontal fill cuts the width and a radial one
 * goes to the mesh as a sweep.
 */
#include "engine/ui/Image.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace cellblock
{

namespace
{

constexpr Color SHADOW_COLOR{0.07f, 0.10f, 0.29f, 0.32f};

/// The gloss covers this much of the face's height, and keeps this much of it away from the edge.
constexpr float GLOSS_HEIGHT = 0.42f;
constexpr float GLOSS_MARGIN = 0.07f;

Rect Inset(Rect rect, float margin)
{
    return {rect.Min + margin, rect.Size - 2 * margin};
}

} // namespace

void Image::SetSprite(const Sprite* sprite)
{
    _sprite = sprite;
    _isShape = false;
}

void Image::SetFillAmount(float amount)
{
    // NaN fails the comparison and becomes 0, as a negative amount does.
    _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

Tween Image::FillTo(float amount, float duration)
{
    return Tweens().Float(
        *this, [this] { return _fillAmount; }, [this](float value) { SetFillAmount(value); }, amount, duration);
}

void Image::Draw(UiMesh& mesh) const
{
    if (GetColor().A <= 0 || _fillAmount <= 0)
        return;

    if (_isShape)
        DrawShape(mesh);
    else if (_sprite)
        DrawSprite(mesh);
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("blocksPointer", _blocksPointer);
    fields.Optional("fill", _fill);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("radius", _radius);
    fields.Optional("stroke", _stroke);
    fields.Optional("blur", _blur);
    fields.Optional("gradient", _gradient);
    fields.Optional("border", _border);
    fields.Optional("borderColor", _borderColor);
    fields.Optional("lip", _lip);
    fields.Optional("lipColor", _lipColor);
    fields.Optional("gloss", _gloss);
    fields.Optional("shadow", _shadow);
    // DrawShape indexes both entries without looking at the size.
    fields.Check(_gradient.size() == 2, "gradient", "must be a top and a bottom colour");
    _isShape = !_sprite;
}

void Image::DrawSprite(UiMesh& mesh) const
{
    const Rect bounds = UiRect().LocalRect();
    Rect source = _sprite->Area;
    // The smaller scale fits both ways: a 50 by 50 sprite in a 200 by 100 rectangle has scales 4
    // and 2, and is drawn 100 by 100 in the middle.
    const Vec2 scales = bounds.Size / source.Size;
    const Vec2 size = source.Size * std::min(scales.x, scales.y);
    Rect target{bounds.Center() - size / 2.0f, size};
    if (_fill == FillMethod::Horizontal)
    {
        // Both are cut by the same share, so the picture is cropped from the right and not
        // squeezed.
        source.Size.x *= _fillAmount;
        target.Size.x *= _fillAmount;
    }
    mesh.AddSprite(target, source, GetColor(), Sweep());
}

void Image::DrawShape(UiMesh& mesh) const
{
    // Carries only the image's alpha, so the shadow, border, lip and gloss keep their own colours
    // and fade with it.
    const Color opacity = WHITE.WithAlpha(GetColor().A);
    UiShape shape{UiRect().LocalRect(), _radius, _stroke, _blur, Sweep()};
    if (_fill == FillMethod::Horizontal)
        shape.Area.Size.x *= _fillAmount;

    if (_shadow > 0)
    {
        const Rect dropped{shape.Area.Min - Vec2(0, _shadow), shape.Area.Size};
        mesh.AddShape({dropped, _radius, 0, _shadow}, SHADOW_COLOR * opacity);
    }
    if (_border > 0)
    {
        // The band reaches under the face, so that no seam shows between them.
        mesh.AddShape({shape.Area, _radius, _border * 1.5f, 0, shape.Sweep}, _borderColor * opacity);
        // With a border of 4 and a radius of 10, the band is 6 wide, and the face starts 4 in with
        // a radius of 6, which keeps the corners concentric.
        shape.Area = Inset(shape.Area, _border);
        shape.Radius = std::max(_radius - _border, 0.0f);
    }
    if (_lip > 0)
    {
        UiShape lip = shape;
        // For a shape 100 high, a lip of 8 and a radius of 12, the strip is 32 high. It runs 24 up
        // behind the raised face, and so fills the gaps beside the face's rounded lower corners.
        lip.Area.Size.y = std::min(shape.Area.Size.y - _lip, _lip + 2 * shape.Radius);
        mesh.AddShape(lip, _lipColor * opacity);
        shape.Area.Min.y += _lip;
        shape.Area.Size.y -= _lip;
    }
    mesh.AddShape(shape, _gradient[0] * GetColor(), _gradient[1] * GetColor());

    if (_gloss > 0)
    {
        const float margin = shape.Area.Size.y * GLOSS_MARGIN;
        const float height = shape.Area.Size.y * GLOSS_HEIGHT;
        const Rect inner = Inset(shape.Area, margin);
        const UiShape gloss{{{inner.Min.x, inner.Max().y - height}, {inner.Size.x, height}}, shape.Radius - margin};
        mesh.AddShape(gloss, WHITE.WithAlpha(_gloss * opacity.A), WHITE.WithAlpha(_gloss * opacity.A / 4));
    }
}

} // namespace cellblock
