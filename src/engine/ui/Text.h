#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <string_view>

namespace cellblock
{

class Layout;

enum class TextAlign
{
    Left,
    Center,
    Right,
};

/// A label of rich text, in the middle of its rectangle's height. It shrinks until it fits the rectangle, and is set
/// only when it is drawn or measured.
class Text final : public Graphic
{
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// The width without wrapping or shrinking.
    float PreferredWidth() const;

    /// The height at the rectangle's width, without shrinking.
    float PreferredHeight() const;

    TextAlign Align() const { return _align; }

    /// The size of the letters before shrinking.
    float Size() const { return _size; }

    /// The size of the letters as they are drawn, after shrinking.
    float FittedSize() const;

    void Draw(UiMesh& mesh) const override;
    void Describe(Fields& fields) override;

private:
    Vec2 Measure(float size, float maxWidth) const;
    void DrawOutline(UiMesh& mesh, float drop) const;
    Rect Place(const RichText::Piece& piece) const;
    float Alignment() const { return static_cast<float>(_align) / 2; }

    std::string _text;
    float _size = 44;
    TextAlign _align = TextAlign::Center;
    bool _wrap = false;

    /// In ems: the outline's width, and how far a copy of it is dropped below.
    float _outline = 0.1f;
    float _drop = 0.07f;
    Color _outlineColor{0.122f, 0.165f, 0.353f};
    Layout* _fitter = nullptr;

    mutable RichText _lines;
    mutable bool _isParsed = false;
    mutable std::optional<Vec2> _fittedTo;
    mutable float _fittedSize = 0;
};

} // namespace cellblock
