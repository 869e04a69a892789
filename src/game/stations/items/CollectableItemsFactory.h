#pragma once

#include "engine/scene/ComponentPool.h"
#include "game/core/ITickableSystem.h"
#include "game/stations/items/CollectableItem.h"
#include "game/stations/items/IStorage.h"

#include <span>
#include <vector>

namespace cellblock
{

struct BalanceConfig;
class GameParamFactory;
class GameSystem;
class IHaptics;
class InvokeSystem;
class LevelSystem;

/// Owns every live item, and is the one place where items change hands.
class CollectableItemsFactory final : public Injectable, public ITickableSystem
{
public:
    using Items = std::vector<CollectableItem*>;

    /// Items reached or left the player.
    Event<> OnUpdateUIItem;
    Event<CollectableItem&> OnDespawnedItem;

    /// With the item, the storage it leaves and the storage it goes to.
    Event<CollectableItem&, IStorage*, IStorage*> OnStartTransactionFromTo;
    Event<CollectableItem&, IStorage*, IStorage*> OnEndTransactionFromTo;

    using Injectable::Injectable;

    void Init();
    void Tick(float deltaTime) override;

    /// Spawns loose items, which the player picks up from the floor.
    Items SpawnItems(IStorage& storage, GameParamType type, float value, ItemBehaviorType spawnBehavior);
    CollectableItem& SpawnItem(IStorage& parent, GameParamType type);
    CollectableItem& SpawnItem(IStorage& parent, GameParamType type, Vec3 position);
    void RemoveItem(CollectableItem& item);
    void DeleteItemsFromStorage(const IStorage& storage);
    void AutoDestroy(CollectableItem& item);

    const Items& GetAllItems() const { return _items; }

    /// In spawn order; None means any type. The list is shared, and the next query overwrites it.
    const Items& GetItemFromParent(const IStorage& parent, GameParamType type);
    const Items& GetParentItems(const IStorage& parent) { return GetItemFromParent(parent, GameParamType::None); }
    int GetItemCountFromPlayer(GameParamType type) const;
    int GetItemCountFromStorage(const IStorage& storage, GameParamType type) const;
    static Items SortByHeight(Items items);
    static CollectableItem* GetLastItem(const IStorage& from, const Items& items);
    CollectableItem* GetLastItemFrom(const IStorage& from, GameParamType type);
    Vec3 GetPosition(const CollectableItem& item, const IStorage& parent, ItemStorageType layout) const;

    /// The primitive of every transfer. An item that is moving already is left alone, and the answer is false.
    bool MoveItem(ItemBehaviorType behavior, CollectableItem& item, IStorage& newParent, bool despawn = false,
                  float delay = 0);

    /// Moves the highest items first, and returns how many set off.
    int MoveItemsFromTo(IStorage& from, IStorage& to, GameParamType type, int count, bool despawn);

    /// Spends up to `count` of a currency at once, and throws one piece to show it.
    void MoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn);

    /// Moves one item: a new one that costs `count`, or else the highest carried one.
    void MoveItemsFromPlayerToPoint(IStorage& to, GameParamType type, int count, bool despawn, bool createIfNotExist);

    // These three move after the balance's CollectDelay.
    void LateMoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn);
    void LateMoveItemsFromPlayer(IStorage& to, GameParamType type, int count, bool despawn);
    void LateMoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count);

    /// Moves the items one after another, the last first and ever faster, until the player's hands are full.
    void MoveItemsToPlayer(Items items, IStorage& newParent, bool despawn);

    void ClearCurrentCollectIteration() { _currentCollectIteration = 0; }
    void Vibrate();

private:
    CollectableItem& Spawn(IStorage& parent, ItemBehaviorType behavior, GameParamType type);
    bool IsPlayer(const IStorage* storage) const;
    CollectableItem* HighestAtRest(const IStorage& storage, GameParamType type);
    void RemoveAllItems();
    void RestackPlayerItems();
    void MoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count);
    void AfterCollectDelay(Action action);
    void OnMoved(CollectableItem& item, bool despawn);
    void OnCollected(CollectableItem& item);
    void PickUpMoney(CollectableItem& piece);

    Inject<LevelSystem> _levels{this};
    Inject<PlayerView> _player{this};
    Inject<ComponentPool<CollectableItem>> _itemPool{this};
    Inject<GameParamFactory> _params{this};
    Inject<BalanceConfig> _balance{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<InvokeSystem> _invokes{this};
    Inject<IHaptics> _haptics{this};

    Items _items;
    Items _looseItems;
    Items _parentItemsList;
    int _currentCollectIteration = 0;
};

} // namespace cellblock
