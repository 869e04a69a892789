/*
 * Looks sprites up in the content's atlas and reads authored ones by name: an authored null gives
 * a null pointer, while an unknown name fails the node.
 */
#include "engine/ui/Sprite.h"

#include "engine/data/Fields.h"
#include "engine/ui/Atlas.h"

#include <fmt/format.h>

namespace cellblock
{

const Sprite* FindSprite(Content& content, std::string_view name)
{
    return Atlas::Of(content).FindSprite(name);
}

void Read(const DataNode& node, const ReadContext& context, const Sprite*& sprite)
{
    sprite = node.IsNull() ? nullptr : FindSprite(*context.Assets, node.AsText());
    if (!sprite && !node.IsNull())
        node.Fail(fmt::format("there is no sprite \"{}\"", node.AsText()));
}

} // namespace cellblock
