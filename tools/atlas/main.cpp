// Bakes the icons and the font into the one picture that the interface is drawn from, with an index beside it.

#include "Font.h"
#include "Picture.h"

#include "engine/ui/Atlas.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <span>

namespace cellblock
{

namespace
{

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The width is fixed and the height follows from the content. With a gap on both sides, a picture
// may be at most 2032 wide.
constexpr int ATLAS_WIDTH = 2048;

/// Keeps neighbours out of each other in the smaller mipmaps.
constexpr int GAP = 8;

/// In ems. The font's own space is so narrow that outlined words touch.
constexpr float SPACE_WIDTH = 0.27f;

// Both ends of each range are included.
constexpr std::pair<char32_t, char32_t> CHARACTERS[] = {{0x20, 0x7E}, {0xA1, 0xFF}, {0x2018, 0x2026}};

/// A picture to pack, and the place in the index that is to say where it went.
struct Entry
{
    Picture Pixels;
    // A path rather than a reference, because the index still grows after the entry is made.
    Json::json_pointer Place;
};

void AddGlyph(char32_t character, BakedGlyph glyph, Json& index, std::vector<Entry>& entries)
{
    Json& glyphs = index["glyphs"];
    const glm::vec4 bounds = glyph.Bounds;
    // The path needs the glyph's number, which is the size of the list before the glyph is added,
    // so this has to come before push_back. The first glyph gets /glyphs/0/area, which Pack fills
    // in later.
    entries.push_back({std::move(glyph.Field), Json::json_pointer("/glyphs") / glyphs.size() / "area"});
    glyphs.push_back({{"code", static_cast<int>(character)},
                      {"bounds", {bounds.x, bounds.y, bounds.z, bounds.w}},
                      {"advance", character == U' ' ? SPACE_WIDTH : glyph.Advance}});
}

void AddFont(const Font& font, Json& index, std::vector<Entry>& entries)
{
    for (const auto& [first, last] : CHARACTERS)
    {
        for (char32_t character = first; character <= last; ++character)
        {
            // Characters that the font lacks are left out of the index without an error.
            if (auto glyph = font.BakeGlyph(character))
                AddGlyph(character, std::move(*glyph), index, entries);
        }
    }
    AddGlyph(Atlas::ARROW, BakeArrow(), index, entries);
}

/// Puts the pictures on shelves, the tallest first.
Picture Pack(std::vector<Entry>& entries, Json& index)
{
    // With the tallest first, the first picture on a shelf sets its height. A stable sort keeps
    // the order among equals, so the same input gives the same atlas.
    std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) { return entry.Pixels.Height; });
    glm::ivec2 next{GAP};
    int height = 0;
    for (const Entry& entry : entries)
    {
        // height is where the next shelf may begin. Two pictures of 1200 by 100: the first goes to
        // (8, 8) and sets height to 116; the second would end beyond 2048 and goes to (8, 116).
        if (next.x + entry.Pixels.Width + GAP > ATLAS_WIDTH)
            next = {GAP, height};
        index[entry.Place] = {next.x, next.y, entry.Pixels.Width, entry.Pixels.Height};
        next.x += entry.Pixels.Width + GAP;
        height = std::max(height, next.y + entry.Pixels.Height + GAP);
    }

    // Only now is the height known, hence a second pass for the pasting. It is rounded up to a
    // multiple of GAP: 116 becomes 120.
    Picture atlas(ATLAS_WIDTH, (height / GAP + 1) * GAP);
    for (const Entry& entry : entries)
        atlas.Paste(entry.Pixels, index[entry.Place][0], index[entry.Place][1]);
    return atlas;
}

void Bake(const fs::path& folder, const fs::path& list, const Font& font, const Font& emoji, std::span<char*> icons)
{
    // The last two arguments make a syntax error throw and allow comments in the list.
    const Json names = Json::parse(std::ifstream(list), nullptr, true, true);
    const Json::json_pointer sprites("/sprites");
    Json index;
    std::vector<Entry> entries;

    AddFont(font, index, entries);
    // An icon goes by its file name without folder and extension: ui/coin.png becomes
    // /sprites/coin.
    for (const fs::path icon : icons)
        entries.push_back({Picture::Load(icon), sprites / icon.stem().string()});
    // The codes are strings of hex digits, such as "1F600".
    for (const auto& [name, code] : names.at("emoji").items())
        entries.push_back({emoji.BakeEmoji(std::stoul(code.get<std::string>(), nullptr, 16)), sprites / name});

    fs::create_directories(folder);
    Pack(entries, index).Save(folder / "atlas.png");
    // Has to follow Pack, which fills in the areas that are copied here. The explicit copy
    // matters: adding a key to an ordered index can move its elements, and a reference to the old
    // one would dangle. An alias for an unknown name throws.
    for (const auto& [name, other] : names.at("aliases").items())
        index[sprites / name] = Json(index.at(sprites / other.get<std::string>()));

    // Flushing here brings a failed write to light while it can still be reported.
    if (!(std::ofstream(folder / "atlas.json") << index << '\n' << std::flush))
        throw std::runtime_error("the index cannot be written");
}

} // namespace

} // namespace cellblock

int main(int argc, char** argv)
try
{
    constexpr int FIRST_ICON = 5;
    if (argc < FIRST_ICON)
        throw std::invalid_argument("usage: OUTPUT_FOLDER icons.json FONT EMOJI_FONT [ICON.png ...]");

    using cellblock::Font;
    // Without icons the range is empty, and only the glyphs, the arrow and the emoji are baked.
    cellblock::Bake(argv[1], argv[2], Font(argv[3]), Font(argv[4]), {argv + FIRST_ICON, argv + argc});
}
catch (const std::exception& error)
{
    std::cerr << "cellblock-atlas: " << error.what() << '\n';
    return 1;
}
