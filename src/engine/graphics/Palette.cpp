/*
 * Fills a palette from a data object, one colour for each named member, discarding what it held
 * before.
 */
#include "engine/graphics/Palette.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void Read(const DataNode& node, const ReadContext& context, Palette& palette)
{
    palette.Colors.clear();
    for (const auto& [name, color] : node.Members())
        Read(color, context, palette.Colors[std::string(name)]);
}

} // namespace cellblock
