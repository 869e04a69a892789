/*
 * Counts down an interval, and at its end has the factory move the last fitting item of the
 * source, until the count is used up.
 */
#include "game/stations/items/Transaction.h"

#include "engine/base/Log.h"
#include "game/stations/items/CollectableItemsFactory.h"

namespace cellblock
{

Transaction::Transaction(CollectableItemsFactory& itemsFactory, IStorage& from, IStorage& to, GameParamType itemType,
                         ItemBehaviorType behaviourType, int count)
    : _itemsFactory(itemsFactory), _from(from), _to(to), _itemType(itemType), _behaviourType(behaviourType),
      _count(count)
{
    if (count == 0)
        itemsFactory.GetLog().Error("Can`t move 0 items");
}

void Transaction::Tick(float deltaTime)
{
    if (!_active)
        return;
    _currentTime -= deltaTime;
    if (_currentTime > 0)
        return;

    if (CollectableItem* item = _itemsFactory.GetLastItemFrom(_from, _itemType))
        _itemsFactory.MoveItem(_behaviourType, *item, _to);
    // A turn is used up even if the source had no item: a count of 3 means three tries.
    _active = --_count > 0;
    ResetCurrentTime();
}

} // namespace cellblock
