/*
 * Takes customers and assistants from their pools, lists those in play, ticks them and gives them
 * back.
 */
#include "game/units/customers/AIFactory.h"

#include "engine/scene/ComponentPool.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/units/customers/AIAssistant.h"
#include "game/units/customers/AICustomer.h"

namespace cellblock
{

AICustomer& AIFactory::SpawnCustomer()
{
    return *_customers.emplace_back(&_customerPool->Spawn());
}

AIAssistant& AIFactory::SpawnAssistant()
{
    return *_assistants.emplace_back(&_assistantPool->Spawn());
}

void AIFactory::RemoveCustomer(AICustomer& customer)
{
    // The items go first, while the customer still has his storage and is not yet back in the
    // pool.
    _items->DeleteItemsFromStorage(customer.StorageView());
    std::erase(_customers, &customer);
    _customerPool->Despawn(customer);
}

void AIFactory::RemoveAssistant(AIAssistant& assistant)
{
    std::erase(_assistants, &assistant);
    _assistantPool->Despawn(assistant);
}

void AIFactory::Tick(float deltaTime)
{
    // The loop walks a copy, since a unit that spawns or removes another in its tick would
    // otherwise change the vector under it.
    _ticking.assign(_customers.begin(), _customers.end());
    _ticking.insert(_ticking.end(), _assistants.begin(), _assistants.end());
    for (BaseUnitView* unit : _ticking)
        unit->Tick(deltaTime);
}

} // namespace cellblock
