/*
 * Draws a count and its icon as one string, the number first and then a sprite tag named after
 * Type.
 */
#include "game/windows/hud/ResourceItem.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace cellblock
{

void ResourceItem::Redraw(int count)
{
    _text->SetText(fmt::format("{0}<sprite name={1}>", count, EnumName(Type)));
}

void ResourceItem::Describe(Fields& fields)
{
    fields.Required("Type", Type);
    fields.Required("_text", _text);
}

} // namespace cellblock
