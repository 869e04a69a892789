/*
 * Requires a type and an icon, lets both amounts keep their defaults, and rejects a Conversion of
 * zero or less.
 */
#include "game/core/ResourceBubbleSetup.h"

#include "engine/data/Fields.h"
#include "engine/ui/Sprite.h"

namespace cellblock
{

void ResourceBubbleSetup::Describe(Fields& fields)
{
    fields.Required("Type", Type);
    fields.Optional("Conversion", Conversion);
    fields.Optional("Max", Max);
    fields.Required("Icon", Icon);
    fields.Check(Conversion > 0, "Conversion", "must be 1 or more");
}

} // namespace cellblock
