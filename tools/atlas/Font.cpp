/*
 * Turns characters of a font, and an arrow drawn by hand, into distance fields, and emoji into
 * outlined colour pictures. Glyph and arrow take the same path: MakeSheet gives an empty sheet
 * with a margin, the shape goes into its alpha, and ToField shrinks it to a field measured in ems.
 * Emoji skip the field and are copied into a square. Both Bake methods load into the face's single
 * glyph slot, so what one call loaded is gone with the next.
 */
#include "Font.h"

#include "engine/ui/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace cellblock
{

namespace
{

/// A glyph is drawn this many times larger than its field, so that the field's distances are finer than its pixels.
constexpr int OVERSAMPLING = 4;
constexpr int FIELD_EM = 48;
constexpr int DRAWN_EM = FIELD_EM * OVERSAMPLING;
// The field fades to nothing at exactly this distance from the edge, so a narrower margin would
// cut the fade off.
constexpr int MARGIN = static_cast<int>(Atlas::SPREAD * DRAWN_EM);

constexpr int EMOJI_SIZE = 144;
constexpr float EMOJI_OUTLINE = 5;
constexpr Picture::Pixel OUTLINE_COLOR{0x1F, 0x2A, 0x5A, 0xFF};

Picture MakeSheet(int width, int height)
{
    // Rounds up to a multiple of OVERSAMPLING, so that ToField divides without a remainder: 101
    // and 100 both become 104.
    const auto padded = [](int length) { return ((length + 2 * MARGIN) / OVERSAMPLING + 1) * OVERSAMPLING; };
    return {padded(width), padded(height)};
}

/// `left` and `top` say where the drawing inside the sheet's margin begins, from the pen.
BakedGlyph ToField(const Picture& sheet, int left, int top, float advance)
{
    const std::vector<float> distances = sheet.SignedDistances();
    Picture field(sheet.Width / OVERSAMPLING, sheet.Height / OVERSAMPLING);
    for (int y = 0; y < field.Height; ++y)
    {
        for (int x = 0; x < field.Width; ++x)
        {
            float sum = 0;
            // Averages the block of 4 by 4 distances under one field pixel; i / 4 is the row in
            // the block and i % 4 the column.
            for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i)
                sum += distances[(y * OVERSAMPLING + i / OVERSAMPLING) * sheet.Width + x * OVERSAMPLING +
                                 i % OVERSAMPLING];
            // The edge maps to 0.5, MARGIN pixels outside to 0 and MARGIN pixels inside to 1. All
            // four channels get the same value.
            const float value = 0.5f - sum / (OVERSAMPLING * OVERSAMPLING) / (2 * MARGIN);
            field.At(x, y) = Picture::Pixel(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
        }
    }
    // Bounds hold the lower left corner, with y upwards from the baseline, then the size. With a
    // top of 100, a margin of 20 and a sheet 180 high, the lower edge is at -60.
    const glm::vec4 bounds(left - MARGIN, top + MARGIN - sheet.Height, sheet.Width, sheet.Height);
    return {field, bounds / float(DRAWN_EM), advance / DRAWN_EM};
}

float DistanceToSegment(const glm::vec2& point, const glm::vec2& from, const glm::vec2& to)
{
    // The ends must differ, or this divides by zero.
    const float along = glm::dot(point - from, to - from) / glm::dot(to - from, to - from);
    return glm::distance(point, glm::mix(from, to, std::clamp(along, 0.0f, 1.0f)));
}

} // namespace

Font::Font(const std::filesystem::path& file)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before anything can throw, so that the library is released on failure too.
    // Releasing it also frees the face, which therefore has no owner of its own.
    _library.reset(library);
    // FreeType returns zero for success. A colour font has pictures of fixed sizes to choose from,
    // and the first is taken; outlines can be drawn at any size.
    if (FT_New_Face(library, file.c_str(), 0, &_face) ||
        (FT_HAS_COLOR(_face) ? FT_Select_Size(_face, 0) : FT_Set_Pixel_Sizes(_face, 0, DRAWN_EM)))
        throw std::runtime_error(file.string() + " cannot be read as a font");
}

std::optional<BakedGlyph> Font::BakeGlyph(char32_t character) const
{
    // Index 0 means that the font lacks the character; loading it regardless would draw the font's
    // placeholder box.
    if (!FT_Get_Char_Index(_face, character) || FT_Load_Char(_face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
        return std::nullopt;

    const FT_GlyphSlot glyph = _face->glyph;
    const int width = static_cast<int>(glyph->bitmap.width);
    const int height = static_cast<int>(glyph->bitmap.rows);
    Picture sheet = MakeSheet(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            sheet.At(x + MARGIN, y + MARGIN).a = glyph->bitmap.buffer[y * glyph->bitmap.pitch + x];
    }
    // FreeType gives the advance in 64ths of a pixel: 6400 is 100 drawn pixels, or about 0.52 em.
    return ToField(sheet, glyph->bitmap_left, glyph->bitmap_top, static_cast<float>(glyph->advance.x) / 64);
}

Picture Font::BakeEmoji(char32_t character) const
{
    // The slot stays in place while its content changes, so this reference shows the new picture
    // once FT_Load_Char below has run.
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    if (!FT_Get_Char_Index(_face, character) || FT_Load_Char(_face, character, FT_LOAD_COLOR) ||
        bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || std::max(bitmap.width, bitmap.rows) > EMOJI_SIZE)
        throw std::runtime_error(fmt::format("there is no emoji {:X}", static_cast<unsigned>(character)));

    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Picture picture(EMOJI_SIZE, EMOJI_SIZE);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Rows are pitch bytes apart, which may be more than the width needs. FreeType's
            // colours are premultiplied already, as Picture wants them, so only their order
            // changes.
            const unsigned char* bgra =
                bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch + static_cast<std::ptrdiff_t>(x) * 4;
            picture.At(x + (EMOJI_SIZE - width) / 2, y + (EMOJI_SIZE - height) / 2) = {bgra[2], bgra[1], bgra[0],
                                                                                       bgra[3]};
        }
    }
    picture.Outline(EMOJI_OUTLINE, OUTLINE_COLOR);
    return picture;
}

BakedGlyph BakeArrow()
{
    constexpr float HALF_WEIGHT = 0.07f;
    constexpr glm::vec2 TIP{0.58f, 0.27f};
    // 128 by 108 pixels. The strokes reach 0.65 em to the right and 0.53 em down, about 125 and
    // 102 pixels, so they fit.
    Picture sheet = MakeSheet(DRAWN_EM * 2 / 3, DRAWN_EM * 9 / 16);
    for (int y = 0; y < sheet.Height; ++y)
    {
        for (int x = 0; x < sheet.Width; ++x)
        {
            const glm::vec2 point = glm::vec2(x - MARGIN, y - MARGIN) / float(DRAWN_EM);
            // The shaft and the two barbs, which all meet at the tip. Subtracting 0.19 moves both
            // coordinates, to (0.39, 0.08).
            for (const glm::vec2& end : {glm::vec2(0.08f, TIP.y), TIP - 0.19f, TIP + glm::vec2(-0.19f, 0.19f)})
            {
                if (DistanceToSegment(point, TIP, end) < HALF_WEIGHT)
                    sheet.At(x, y).a = 255;
            }
        }
    }
    return ToField(sheet, 0, DRAWN_EM * 5 / 8, DRAWN_EM * 0.68f);
}

} // namespace cellblock
