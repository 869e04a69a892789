/*
 * Hides a badge by switching off its whole object; nothing in this class switches it on again.
 */
#include "game/ui_framework/BadgeNotification.h"

#include "engine/scene/References.h"

namespace cellblock
{

void BadgeNotification::Hide()
{
    Object().SetActive(false);
}

void BadgeNotification::Describe(Fields& fields)
{
    fields.Optional("_type", _type);
}

} // namespace cellblock
