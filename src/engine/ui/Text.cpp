/*
 * Draws a label from pieces that RichText parses and arranges. Parsing and fitting wait until
 * something measures or draws, and their results are kept in the mutable fields. Measure sets
 * _lines for one size and width, so the last call decides what they hold. Draw goes through
 * FittedSize first, which leaves the lines arranged for the size that Place and DrawOutline then
 * read.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/UiMesh.h"

#include <limits>

namespace cellblock
{

namespace
{

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr float SHRINK_STEP = 0.95f;
constexpr int MAX_SHRINK_STEPS = 40;

/// Keeps rounding from wrapping or shrinking a text in a rectangle that was sized for it.
constexpr float SLACK = 1.001f;

constexpr float GLYPH_EDGE = 0.5f;

} // namespace

void Text::SetText(std::string_view text)
{
    if (text == _text)
        return;

    _text = text;
    _isParsed = false;
    _fittedTo.reset();
    if (_fitter)
        _fitter->Invalidate();
}

float Text::PreferredWidth() const
{
    return Measure(_size, UNLIMITED).x;
}

float Text::PreferredHeight() const
{
    return Measure(_size, UiRect().Size().x * SLACK).y;
}

float Text::FittedSize() const
{
    const Vec2 room = UiRect().Size() * SLACK;
    if (_fittedTo == room)
        return _fittedSize;

    _fittedSize = _size;
    // Measure stands before the count so that the lines are also arranged for the last size. Forty
    // steps leave about 13% of the size, so 44 shrinks to about 5.7 at the least.
    for (int step = 0; glm::any(glm::greaterThan(Measure(_fittedSize, room.x), room)) && step < MAX_SHRINK_STEPS;
         ++step)
        _fittedSize *= SHRINK_STEP;
    _fittedTo = room;
    return _fittedSize;
}

void Text::Draw(UiMesh& mesh) const
{
    const Color color = GetColor();
    if (_text.empty() || color.A <= 0 || FittedSize() <= 0)
        return;

    // The outlines go first, the dropped one lowest, so that none covers a neighbouring letter.
    if (_outline > 0 && _drop > 0)
        DrawOutline(mesh, _drop);
    if (_outline > 0)
        DrawOutline(mesh, 0);

    for (const RichText::Piece& piece : _lines.Pieces())
    {
        if (piece.Character == 0)
            mesh.AddSprite(Place(piece), piece.Source, WHITE.WithAlpha(color.A));
        else if (piece.Character > U' ')
            mesh.AddGlyph(Place(piece), piece.Source, piece.Tint.value_or(color).WithAlpha(color.A), GLYPH_EDGE);
    }
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", _size);
    fields.Optional("align", _align);
    fields.Optional("wrap", _wrap);
    fields.Optional("outline", _outline);
    fields.Optional("drop", _drop);
    fields.Optional("outlineColor", _outlineColor);
    fields.Check(_size > 0, "size", "must be above 0");
    // Keeps the edge in DrawOutline above 0.
    fields.Check(_outline < Atlas::SPREAD, "outline", "is wider than the font allows");
    _fitter = Object().GetComponent<SizeFitter>();
}

Vec2 Text::Measure(float size, float maxWidth) const
{
    if (!_isParsed)
        _lines.Parse(_text, Atlas::Of(GetEngine().GetContent()));
    _isParsed = true;
    // The lines may now be arranged for another width, so a fitted size kept from before no longer
    // matches them.
    _fittedTo.reset();

    // RichText counts in ems: a width of 440 at size 44 is 10.
    _lines.Arrange(_wrap ? maxWidth / size : UNLIMITED, Alignment());
    return _lines.Size() * size;
}

void Text::DrawOutline(UiMesh& mesh, float drop) const
{
    // The outline lies twice under the letters, so it has to fade faster than they do.
    const float alpha = GetColor().A;
    const Color color = _outlineColor * WHITE.WithAlpha(alpha * alpha * alpha);
    // An outline a quarter as wide as SPREAD lowers the edge from 0.5 to 0.375.
    const float edge = GLYPH_EDGE * (1 - _outline / Atlas::SPREAD);
    for (const RichText::Piece& piece : _lines.Pieces())
    {
        if (piece.Character <= U' ')
            continue;

        Rect target = Place(piece);
        target.Min.y -= drop * _fittedSize * piece.Scale;
        mesh.AddGlyph(target, piece.Source, color, edge);
    }
}

Rect Text::Place(const RichText::Piece& piece) const
{
    const Rect room = UiRect().LocalRect();
    const Vec2 block = _lines.Size() * _fittedSize;
    // A block 120 by 40, centred in a room from -100 to 100 across and -50 to 50 up, has its
    // corner at -60, 20.
    const Vec2 upperLeft{room.Min.x + (room.Size.x - block.x) * Alignment(), room.Center().y + block.y / 2};
    return {upperLeft + (piece.Pen + piece.Bounds.Min * piece.Scale) * _fittedSize,
            piece.Bounds.Size * piece.Scale * _fittedSize};
}

} // namespace cellblock
