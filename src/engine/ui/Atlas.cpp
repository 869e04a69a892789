/*
 * Reads the sprites and glyphs into two tables once, in the constructor, and answers lookups from
 * them. Nothing is added later, so the returned pointers and references hold as long as the atlas
 * does.
 */
#include "engine/ui/Atlas.h"

#include "engine/data/Fields.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

Rect ReadRect(const DataNode& node, Content& content)
{
    const auto parts = ReadAs<Vec4>(node, content);
    return {{parts.x, parts.y}, {parts.z, parts.w}};
}

} // namespace

const Atlas& Atlas::Of(Content& content)
{
    return content.Load<Atlas>("atlas");
}

Atlas::Atlas(const DataNode& data, Content& content)
{
    // Of two sprites with one name, emplace keeps the first, whereas a repeated glyph code below
    // overwrites the earlier glyph.
    for (const auto& [name, area] : data.Get("sprites").Members())
        _sprites.emplace(name, Sprite{std::string(name), ReadRect(area, content)});

    for (const DataNode& glyph : data.Get("glyphs").Items())
    {
        _glyphs[static_cast<char32_t>(glyph.Get("code").AsInt())] = {ReadRect(glyph.Get("area"), content),
                                                                     ReadRect(glyph.Get("bounds"), content),
                                                                     ReadAs<float>(glyph.Get("advance"), content)};
    }
    // GetGlyph falls back on this entry through at(), which would throw if it were missing.
    if (!_glyphs.contains(U'?'))
        data.Fail("the font has no question mark");
}

const Sprite* Atlas::FindSprite(std::string_view name) const
{
    const auto sprite = _sprites.find(name);
    return sprite == _sprites.end() ? nullptr : &sprite->second;
}

const Glyph& Atlas::GetGlyph(char32_t character) const
{
    const auto glyph = _glyphs.find(character);
    return glyph == _glyphs.end() ? _glyphs.at(U'?') : glyph->second;
}

} // namespace cellblock
