/*
 * Declares a timed transfer that does nothing until Start is called and Tick is fed the passing
 * time.
 */
#pragma once

#include "game/stations/items/CollectableItem.h"

namespace cellblock
{

class CollectableItemsFactory;

/// Moves a number of items from one storage to another, one at each interval.
class Transaction
{
public:
    static constexpr float DEFAULT_DELAY = 0.5f;

    Transaction(CollectableItemsFactory& itemsFactory, IStorage& from, IStorage& to, GameParamType itemType,
                ItemBehaviorType behaviourType, int count);

    void Start() { _active = _count != 0; }
    void Stop() { _active = false; }
    // Also restarts the wait in progress, so a new delay counts in full from this call.
    void SetDelay(float delay) { _delay = _currentTime = delay; }
    void ResetCurrentTime() { _currentTime = _delay; }
    void Tick(float deltaTime);

private:
    // The factory and both storages are held by reference, so they must outlive the transaction.
    CollectableItemsFactory& _itemsFactory;
    IStorage& _from;
    IStorage& _to;
    GameParamType _itemType;
    ItemBehaviorType _behaviourType;
    int _count;
    bool _active = false;
    float _delay = DEFAULT_DELAY;
    float _currentTime = DEFAULT_DELAY;
};

} // namespace cellblock
