#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace cellblock
{

class Content;
class DataNode;
struct ReadContext;

/// A picture in the atlas, named after its icon in the content.
struct Sprite
{
    std::string Name;

    /// Where it lies in the atlas, in pixels from the upper left corner.
    Rect Area;
};

/// Null if there is no such sprite.
const Sprite* FindSprite(Content& content, std::string_view name);

/// An authored sprite is its name, or null.
void Read(const DataNode& node, const ReadContext& context, const Sprite*& sprite);

} // namespace cellblock
