/*
 * Names the fields behind one placement's look: placement and icon are required, scale and effect
 * optional, with defaults of 1 and null.
 */
#include "game/windows/offers/AdPlacementConfig.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/References.h"
#include "engine/ui/Sprite.h"

namespace cellblock
{

void AdPlacementConfig::Describe(Fields& fields)
{
    fields.Required("Placement", Placement);
    fields.Required("Icon", Icon);
    fields.Optional("Scale", Scale);
    fields.Optional("Fx", Fx);
}

} // namespace cellblock
