/*
 * Lets the visitor point take the item while he still carries it.
 */
#include "game/units/staff/AIPolicemanRoom4.h"

#include "game/stations/visitors/VisitorPoint.h"

namespace cellblock
{

void AIPolicemanRoom4::Deliver(VisitorPoint& point)
{
    point.PlaceItem(*this);
}

} // namespace cellblock
