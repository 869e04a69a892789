/*
 * Passes a press on the object's collider to a button as a click, as soon as the pointer goes down
 * and without waiting for its release.
 */
#include "game/stations/rewards/WorldSpaceUiClickHandler.h"

#include "engine/scene/References.h"
#include "game/ui_framework/BaseButton.h"

namespace cellblock
{

void WorldSpaceUiClickHandler::Describe(Fields& fields)
{
    fields.Required("_button", _button);
}

void WorldSpaceUiClickHandler::OnPointerDown()
{
    _button->SimulateClick();
}

} // namespace cellblock
