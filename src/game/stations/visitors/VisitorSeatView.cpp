/*
 * Hangs a unit's object under the seat's own object in the scene.
 */
#include "game/stations/visitors/VisitorSeatView.h"

#include "engine/scene/SceneObject.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

void VisitorSeatView::SetParent(AIUnit& unit)
{
    unit.Object().SetParent(Object());
}

} // namespace cellblock
