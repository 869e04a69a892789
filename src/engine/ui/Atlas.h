#pragma once

#include "engine/ui/Sprite.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace cellblock
{

/// A character of the font. Lengths are in ems.
struct Glyph
{
    /// Its distance field in the atlas, in pixels from the upper left corner.
    Rect Area;

    /// Where that is drawn, from the pen on the base line.
    Rect Bounds;
    float Advance = 0;
};

/// Where the sprites and the font's glyphs lie in the one picture that the build bakes.
class Atlas
{
public:
    static constexpr std::string_view FOLDER = "atlas";
    static constexpr const char* PICTURE_FILE = "atlas/atlas.png";

    /// How far a glyph's distance field reaches to either side of its outline, in ems.
    static constexpr float SPREAD = 0.1875f;

    /// Drawn for "->". The font has none, so the baker draws it.
    static constexpr char32_t ARROW = U'\u2192';

    static const Atlas& Of(Content& content);

    Atlas(const DataNode& data, Content& content);

    const Sprite* FindSprite(std::string_view name) const;

    /// The question mark for a character that the font lacks.
    const Glyph& GetGlyph(char32_t character) const;

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace cellblock
