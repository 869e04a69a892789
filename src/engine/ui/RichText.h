#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace cellblock
{

class Atlas;

/// A text with the tags `<sprite name=>`, `<color=>`, `<size=%>` and `<br>`, set in lines. Lengths are in ems of the
/// text's base size, from the upper left corner, y up. A tag that is not understood is shown as it stands.
class RichText
{
public:
    /// A glyph or an inline sprite.
    struct Piece
    {
        Rect Source;
        Rect Bounds;
        float Advance = 0;
        float Scale = 1;
        std::optional<Color> Tint;

        /// 0 for a sprite.
        char32_t Character = 0;

        /// Where the pen stands for it.
        Vec2 Pen;
    };

    void Parse(std::string_view text, const Atlas& atlas);

    /// Breaks lines between words so that they are at most `maxWidth` wide, and aligns them: 0 left, 1 right.
    void Arrange(float maxWidth, float alignment);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    Vec2 Size() const { return _size; }

private:
    bool ApplyTag(std::string_view tag, const Atlas& atlas);
    void AddGlyph(char32_t character, const Atlas& atlas);
    std::size_t LineEnd(std::size_t begin, float maxWidth) const;
    void PlaceLine(std::size_t begin, std::size_t end, float alignment);

    std::vector<Piece> _pieces;
    Vec2 _size;

    /// The tags that are open while parsing.
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

} // namespace cellblock
