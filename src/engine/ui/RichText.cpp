/*
 * Turns tagged text into glyph and sprite pieces and sets them in lines. Parse reads the text tag
 * by tag or character by character, and the stacks of open colours and sizes give a new glyph its
 * look. Arrange may then run repeatedly for other widths: LineEnd finds where a line stops, and
 * PlaceLine gives its pieces their pens and adds the line to _size.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Atlas.h"

#include <bit>
#include <charconv>
#include <span>

namespace cellblock
{

namespace
{

/// The base line lies so that capitals and digits stand in the middle of their line.
constexpr float LINE_HEIGHT = 1.16f;
constexpr float ASCENT = 0.94f;

constexpr float SPRITE_HEIGHT = 1.2f;
constexpr float SPRITE_DESCENT = 0.24f;
constexpr float SPRITE_GAP = 0.14f;

/// Takes one UTF-8 character off the text. A broken one counts as a question mark.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones tell the length: none for ASCII, one for a stray continuation byte, and
    // otherwise the number of bytes. 0xC3 0xA9 has two, so 3 << 6 | 0x29 gives 0xE9.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        // The byte that breaks the sequence is left in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return U'?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return length == 1 ? U'?' : character;
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

std::optional<float> ParsePercent(std::string_view text)
{
    int percent = 0;
    // A failed parse leaves 0, which is refused below. "120%" gives 1.2, while "12.5%" stops at
    // the point and is refused.
    const char* end = std::from_chars(text.begin(), text.end(), percent).ptr;
    if (percent <= 0 || std::string_view(end, text.end()) != "%")
        return std::nullopt;
    return static_cast<float>(percent) / 100;
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value)
{
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack)
{
    // A closing tag with nothing open still counts as understood, so it vanishes from the text.
    if (!stack.empty())
        stack.pop_back();
    return true;
}

} // namespace

void RichText::Parse(std::string_view text, const Atlas& atlas)
{
    _pieces.clear();
    _colors.clear();
    _scales.clear();
    while (!text.empty())
    {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // If the tag is refused, only its "<" is taken as a glyph, and the rest follows as plain
        // characters.
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1), atlas))
            text.remove_prefix(close + 1);
        else
            AddGlyph(TakePrefix(text, "->") ? Atlas::ARROW : TakeCharacter(text), atlas);
    }
}

void RichText::Arrange(float maxWidth, float alignment)
{
    _size = {};
    for (std::size_t begin = 0; begin < _pieces.size();)
    {
        const std::size_t end = LineEnd(begin, maxWidth);
        PlaceLine(begin, end, alignment);
        begin = end + 1;
    }
    // PlaceLine sets a line off by its own width, and the widest line is known only now. With
    // widths 10 and 6 centred, the second starts at -3 + 5 = 2.
    for (Piece& piece : _pieces)
        piece.Pen.x += _size.x * alignment;
}

bool RichText::ApplyTag(std::string_view tag, const Atlas& atlas)
{
    if (TakePrefix(tag, "color="))
        return Push(_colors, Color::Parse(tag));
    if (TakePrefix(tag, "size="))
        return Push(_scales, ParsePercent(tag));
    if (tag == "/color")
        return Pop(_colors);
    if (tag == "/size")
        return Pop(_scales);
    if (tag == "br")
    {
        AddGlyph(U'\n', atlas);
        return true;
    }

    const Sprite* sprite = TakePrefix(tag, "sprite name=") ? atlas.FindSprite(tag) : nullptr;
    if (sprite)
    {
        const float scale = _scales.empty() ? 1 : _scales.back();
        const Vec2 size = sprite->Area.Size * (SPRITE_HEIGHT / sprite->Area.Size.y);
        _pieces.push_back({sprite->Area, {{SPRITE_GAP, -SPRITE_DESCENT}, size}, size.x + 2 * SPRITE_GAP, scale});
    }
    return sprite != nullptr;
}

void RichText::AddGlyph(char32_t character, const Atlas& atlas)
{
    // A break borrows the look of a space, but keeps its own character for LineEnd to find.
    const Glyph& glyph = atlas.GetGlyph(character == U'\n' ? U' ' : character);
    _pieces.push_back({glyph.Area, glyph.Bounds, glyph.Advance, _scales.empty() ? 1 : _scales.back(),
                       _colors.empty() ? std::nullopt : std::optional(_colors.back()), character});
}

/// The index of the space or break that ends the line. A word is never cut, nor a number parted from what follows it,
/// as a count from its unit.
std::size_t RichText::LineEnd(std::size_t begin, float maxWidth) const
{
    std::optional<std::size_t> lastSpace;
    float width = 0;
    for (std::size_t i = begin; i < _pieces.size(); ++i)
    {
        if (_pieces[i].Character == U'\n')
            return i;
        const bool isAfterNumber = i > begin && _pieces[i - 1].Character >= U'0' && _pieces[i - 1].Character <= U'9';
        if (_pieces[i].Character == U' ' && !isAfterNumber)
            lastSpace = i;

        width += _pieces[i].Advance * _pieces[i].Scale;
        // Without a space yet the line runs on, so a long word sticks out. With advances of 1 and
        // a limit of 6, "red blue" passes it at the u and ends at index 3.
        if (width > maxWidth && lastSpace)
            return *lastSpace;
    }
    return _pieces.size();
}

void RichText::PlaceLine(std::size_t begin, std::size_t end, float alignment)
{
    const std::span line(_pieces.data() + begin, end - begin);
    float width = 0;
    // A blank line gets the height of normal text; other lines get that of their largest piece.
    float scale = line.empty() ? 1 : 0;
    for (const Piece& piece : line)
    {
        width += piece.Advance * piece.Scale;
        scale = std::max(scale, piece.Scale);
    }

    Vec2 pen{-width * alignment, -_size.y - ASCENT * scale};
    for (Piece& piece : line)
    {
        piece.Pen = pen;
        pen.x += piece.Advance * piece.Scale;
    }
    _size = {std::max(_size.x, width), _size.y + LINE_HEIGHT * scale};
}

} // namespace cellblock
