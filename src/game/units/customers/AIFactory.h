#pragma once

#include "engine/container/Injectable.h"
#include "game/core/ITickableSystem.h"

#include <vector>

namespace cellblock
{

class AIAssistant;
class AICustomer;
class BaseUnitView;
class CollectableItemsFactory;

template <class T>
class ComponentPool;

/// Spawns and ticks customers and their assistants. A game that has any must bind it and their two pools.
class AIFactory final : public Injectable, public ITickableSystem
{
public:
    using Injectable::Injectable;

    AICustomer& SpawnCustomer();
    AIAssistant& SpawnAssistant();
    void RemoveCustomer(AICustomer& customer);
    void RemoveAssistant(AIAssistant& assistant);
    const std::vector<AICustomer*>& GetAllCustomers() const { return _customers; }

    void Tick(float deltaTime) override;

private:
    Inject<CollectableItemsFactory> _items{this};
    Inject<ComponentPool<AICustomer>> _customerPool{this};
    Inject<ComponentPool<AIAssistant>> _assistantPool{this};
    std::vector<AICustomer*> _customers;
    std::vector<AIAssistant*> _assistants;
    std::vector<BaseUnitView*> _ticking;
};

} // namespace cellblock
