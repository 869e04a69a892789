/*
 * Hands the car point the fetched item's type before his arms are emptied.
 */
#include "game/units/staff/AIPolicemanClerk.h"

#include "game/stations/garage/PoliceCarPoint.h"

namespace cellblock
{

void AIPolicemanClerk::Deliver(PoliceCarPoint& point)
{
    point.PlaceItem(*this, FetchedType());
}

} // namespace cellblock
