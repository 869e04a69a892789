/*
 * Brings customers into the scene: each is made by the factory, placed at the spawn point and sent
 * walking to the target it is given.
 */
#include "game/stations/arrivals/AIUnitSpawner.h"

#include "engine/scene/References.h"
#include "game/units/customers/AICustomer.h"
#include "game/units/customers/AIFactory.h"

namespace cellblock
{

void AIUnitSpawner::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_spawnPoint", _spawnPoint);
}

void AIUnitSpawner::SetConfig(const BasePointConfig* config)
{
    BasePointView::SetConfig(config);
    // Free and bought from the start, set directly, so OnBought is not raised and no purchase is
    // announced.
    IsFree = true;
    _isBought = true;
}

Vec3 AIUnitSpawner::GetPosition() const
{
    return _spawnPoint->Position();
}

void AIUnitSpawner::SpawnCustomer(IAIUnitPoint& target)
{
    AICustomer& customer = _aiFactory->SpawnCustomer();
    // Placed before MoveTo, so that the walk starts from the spawn point.
    customer.SetPosition(GetPosition());
    customer.MoveTo(target, CustomerState::Move);
}

} // namespace cellblock
