#pragma once

#include "Picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <optional>

namespace cellblock
{

/// A glyph as a distance field, with its measures in ems.
struct BakedGlyph
{
    Picture Field;
    glm::vec4 Bounds;
    float Advance = 0;
};

/// A font file, which gives either outlines or coloured pictures.
class Font
{
public:
    explicit Font(const std::filesystem::path& file);

    /// Nothing if the font lacks the character.
    std::optional<BakedGlyph> BakeGlyph(char32_t character) const;

    /// The character's picture in the middle of a square, with the dark outline that the icons have.
    Picture BakeEmoji(char32_t character) const;

private:
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
};

/// An arrow to the right, in the weight of the font.
BakedGlyph BakeArrow();

} // namespace cellblock
