/*
 * Lists the finger's anchor and rotation as optional fields of an interface element's data.
 */
#include "game/progression/tutorial/CustomTutorialArrowAnchor.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void CustomTutorialArrowAnchor::Describe(Fields& fields)
{
    fields.Optional("Anchor", Anchor);
    fields.Optional("Rotation", Rotation);
}

} // namespace cellblock
