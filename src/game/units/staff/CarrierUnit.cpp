/*
 * Gives staff the shared steps of fetching: find a generator, take its item, drop it.
 * WalkToGenerator remembers the generator that TakeItem and FetchedType then use without a null
 * test, so it must have succeeded before either is called.
 */
#include "game/units/staff/CarrierUnit.h"

#include "engine/scene/References.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/production/BaseGeneratorView.h"

namespace cellblock
{

void CarrierUnit::Describe(Fields& fields)
{
    StaffUnit::Describe(fields);
    fields.Required("_collectPoint", ItemsContainer);
    fields.Required("_storageType", StorageType);
    Transform = &Object();
}

bool CarrierUnit::WalkToGenerator(GameParamType type)
{
    auto* generator = _pointsFactory->FindPoint<BaseGeneratorView>(
        PointType::BaseGenerator, [type](const BaseGeneratorView& point) { return point.SpawnItemType() == type; });
    // On failure the previous generator and destination stay as they were.
    if (!generator)
        return false;

    _currentGenerator = generator;
    SetDestination(generator->Object().Position());
    return true;
}

bool CarrierUnit::TakeItem()
{
    const bool taken = _currentGenerator->TryTakeItem(*this);
    // The carrying layer follows the result, so he walks with empty arms if nothing was taken.
    SetLayerWeight(CARRY_LAYER, taken ? 1 : 0);
    return taken;
}

GameParamType CarrierUnit::FetchedType() const
{
    return _currentGenerator->SpawnItemType();
}

void CarrierUnit::DropItems()
{
    _items->DeleteItemsFromStorage(*this);
    SetLayerWeight(CARRY_LAYER, 0);
}

} // namespace cellblock
