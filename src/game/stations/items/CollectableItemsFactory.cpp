/*
 * Keeps the list of live items, which come from a pool, and carries out their transfers between
 * storages. MoveItem is the usual path: it works out the landing place, raises the start event,
 * reparents the item and starts the motion, and OnMoved later raises the end event. Loose money
 * goes round it through PickUpMoney, but ends in OnMoved too. Queries fill one shared list,
 * _parentItemsList, so a result has to be copied if another query may run while it is in use. Init
 * ties the removal of all items to the end of a level.
 */
#include "game/stations/items/CollectableItemsFactory.h"

#include "engine/device/IHaptics.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/Numbers.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/items/StorageLayout.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <cmath>

namespace cellblock
{

namespace
{

/// Seconds between the items of one batch.
constexpr float MOVE_ITEMS_SPEED = 0.02f;

/// By how much that spacing shrinks with each item already moved.
constexpr float INCREASE_ITEMS_SPEED = 0.95f;

/// Loose money this close to the player comes along with the piece he touches.
constexpr float MONEY_PICK_UP_RANGE = 1;

bool IsIn(const CollectableItem& item, const IStorage& storage, GameParamType type)
{
    return item.Parent() == &storage && (type == GameParamType::None || item.Type() == type);
}

float HeightOf(const CollectableItem* item)
{
    return item->Object().Position().y;
}

/// Of several that are equally high, the last.
CollectableItem* Highest(const CollectableItemsFactory::Items& items)
{
    return items.empty() ? nullptr : *std::ranges::max_element(items.rbegin(), items.rend(), {}, HeightOf);
}

} // namespace

void CollectableItemsFactory::Init()
{
    _levels->OnDestroyLevel.Add(this, &CollectableItemsFactory::RemoveAllItems);
}

void CollectableItemsFactory::Tick(float deltaTime)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a handler of a stop may spawn or remove items.
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i]->Tick(deltaTime);
}

CollectableItem& CollectableItemsFactory::Spawn(IStorage& parent, ItemBehaviorType behavior, GameParamType type)
{
    // Appending keeps _items in spawn order, which the queries and the layout rely on.
    return *_items.emplace_back(&_itemPool->Spawn(parent, behavior, type));
}

CollectableItemsFactory::Items CollectableItemsFactory::SpawnItems(IStorage& storage, GameParamType type, float value,
                                                                   ItemBehaviorType spawnBehavior)
{
    Items spawned;
    // A fraction rounds up, so a value of 2.3 spawns three items; zero or less spawns none.
    for (int i = CeilToInt(value); i > 0; --i)
    {
        CollectableItem& item = Spawn(storage, spawnBehavior, type);
        // Only items from this method react to the player's touch here; both SpawnItem overloads
        // leave theirs unsubscribed and out of the loose list.
        item.OnCollected.Add(this, &CollectableItemsFactory::OnCollected);
        _looseItems.push_back(&item);
        spawned.push_back(&item);
    }
    return spawned;
}

CollectableItem& CollectableItemsFactory::SpawnItem(IStorage& parent, GameParamType type)
{
    CollectableItem& item = Spawn(parent, ItemBehaviorType::Scale, type);
    item.SetItemParent(parent);
    item.Object().SetLocalPosition({});
    item.Object().SetLocalRotation(NO_ROTATION);
    return item;
}

CollectableItem& CollectableItemsFactory::SpawnItem(IStorage& parent, GameParamType type, Vec3 position)
{
    CollectableItem& item = Spawn(parent, ItemBehaviorType::Jump, type);
    item.SetItemParent(parent);
    item.Object().SetPosition(position);
    return item;
}

void CollectableItemsFactory::RemoveItem(CollectableItem& item)
{
    // The item leaves both lists before it goes to the pool, so that no query or tick reaches it
    // there. OnDespawnedItem is not raised here; callers that want it raise it themselves.
    std::erase(_items, &item);
    std::erase(_looseItems, &item);
    item.Release();
    _itemPool->Despawn(item);
}

void CollectableItemsFactory::RemoveAllItems()
{
    // RemoveItem shrinks _items, so the loop takes the front until none is left instead of
    // iterating.
    while (!_items.empty())
        RemoveItem(*_items.front());
}

void CollectableItemsFactory::DeleteItemsFromStorage(const IStorage& storage)
{
    // Works on a copy, since a handler of OnDespawnedItem may run a query and overwrite the shared
    // list.
    for (CollectableItem* item : Items(GetParentItems(storage)))
    {
        RemoveItem(*item);
        OnDespawnedItem.Raise(*item);
    }
}

void CollectableItemsFactory::AutoDestroy(CollectableItem& item)
{
    item.OnAutoDestroy.AddOnce(this, &CollectableItemsFactory::RemoveItem);
    item.AutoDestroy();
}

const CollectableItemsFactory::Items& CollectableItemsFactory::GetItemFromParent(const IStorage& parent,
                                                                                 GameParamType type)
{
    _parentItemsList.clear();
    std::ranges::copy_if(_items, std::back_inserter(_parentItemsList),
                         [&](const CollectableItem* item) { return IsIn(*item, parent, type); });
    return _parentItemsList;
}

int CollectableItemsFactory::GetItemCountFromPlayer(GameParamType type) const
{
    return GetItemCountFromStorage(*_player, type);
}

int CollectableItemsFactory::GetItemCountFromStorage(const IStorage& storage, GameParamType type) const
{
    // Counts without filling the shared list, so it can be called while a query's result is in
    // use.
    return static_cast<int>(
        std::ranges::count_if(_items, [&](const CollectableItem* item) { return IsIn(*item, storage, type); }));
}

CollectableItemsFactory::Items CollectableItemsFactory::SortByHeight(Items items)
{
    std::ranges::stable_sort(items, {}, HeightOf);
    return items;
}

CollectableItem* CollectableItemsFactory::GetLastItem(const IStorage& from, const Items& items)
{
    if (items.empty() || from.StorageType == ItemStorageType::Center)
        return nullptr;
    // In a tower the top item has to go first, or those above would be left over a gap; elsewhere
    // the last of the list goes.
    return from.StorageType == ItemStorageType::Tower ? Highest(items) : items.back();
}

CollectableItem* CollectableItemsFactory::GetLastItemFrom(const IStorage& from, GameParamType type)
{
    return GetLastItem(from, GetItemFromParent(from, type));
}

Vec3 CollectableItemsFactory::GetPosition(const CollectableItem& item, const IStorage& parent,
                                          ItemStorageType layout) const
{
    return LayoutPosition(item, parent, layout, _items);
}

bool CollectableItemsFactory::MoveItem(ItemBehaviorType behavior, CollectableItem& item, IStorage& newParent,
                                       bool despawn, float delay)
{
    if (item.IsMoving())
        return false;

    // Worked out before the item changes parent: TowerPosition looks at all items of the storage,
    // and could otherwise take this one for its own support.
    const Vec3 landing = GetPosition(item, newParent, ItemStorageType::None);
    item.SetTransition(item.Parent(), &newParent);
    OnStartTransactionFromTo.Raise(item, item.Parent(), &newParent);

    item.SetItemParent(newParent);
    item.PlayBehavior(behavior, landing, delay);
    item.SetDespawn(despawn);
    item.OnMoved.AddOnce(this, &CollectableItemsFactory::OnMoved);
    if (IsPlayer(&newParent))
        Vibrate();
    return true;
}

void CollectableItemsFactory::OnMoved(CollectableItem& item, bool despawn)
{
    // Read before a despawn, because the end event below still needs both storages after the item
    // has gone back to the pool.
    const auto [from, to] = item.GetTransition();
    item.OnMoved.Remove(this, &CollectableItemsFactory::OnMoved);
    if (item.IsMoney() && IsPlayer(item.Parent()))
        _player->PlayGetMoneyParticle();
    if (despawn)
    {
        RemoveItem(item);
        OnDespawnedItem.Raise(item);
    }
    OnEndTransactionFromTo.Raise(item, from, to);
}

int CollectableItemsFactory::MoveItemsFromTo(IStorage& from, IStorage& to, GameParamType type, int count, bool despawn)
{
    int moved = 0;
    for (int i = 1; i <= count; ++i)
    {
        // Asked afresh each time: the item just sent has a new parent and drops out, and the loop
        // ends early when nothing at rest is left.
        CollectableItem* item = HighestAtRest(from, type);
        if (!item)
            break;

        // Staggers the batch: the first item waits 0.02 s, the third 0.06 s.
        const float delay = MOVE_ITEMS_SPEED * static_cast<float>(i);
        moved += MoveItem(ItemBehaviorType::MoveJump, *item, to, despawn, delay) ? 1 : 0;
        if (IsPlayer(&from))
            RestackPlayerItems();
    }
    return moved;
}

CollectableItem* CollectableItemsFactory::HighestAtRest(const IStorage& storage, GameParamType type)
{
    // An item in mid-jump is the highest of all, but cannot be moved, and must not stand in the way of those that can.
    GetItemFromParent(storage, type);
    std::erase_if(_parentItemsList, [](const CollectableItem* item) { return item->IsMoving(); });
    return Highest(_parentItemsList);
}

void CollectableItemsFactory::MoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn)
{
    // Only whole units are spent: with 7.9 held and a count of 10, the amount is 7. At zero no
    // piece is thrown.
    const int amount = std::min(TruncateToInt(_params->GetParamValue<GameSystem>(type)), count);
    if (amount != 0)
        MoveItemsFromPlayerToPoint(to, type, amount, despawn, true);
}

void CollectableItemsFactory::MoveItemsFromPlayerToPoint(IStorage& to, GameParamType type, int count, bool despawn,
                                                         bool createIfNotExist)
{
    if (count < 0)
        return;

    CollectableItem* item = nullptr;
    // Here the count is a price, not a number of items: one piece is spawned on the player, and
    // only money is charged for. The charge falls now, not when the piece lands.
    if (createIfNotExist && _gameSystem->IsEnoughCurrency(GameParamType::Soft, static_cast<float>(count)))
    {
        item = &SpawnItem(*_player, type);
        if (item->IsMoney())
            _gameSystem->SpendCurrency(type, static_cast<float>(count));
    }
    else if (!createIfNotExist && dynamic_cast<PointStorageView*>(&to))
    {
        // In this branch one carried item goes, whatever the count, and only to a
        // PointStorageView.
        item = HighestAtRest(*_player, type);
    }
    if (!item)
        return;

    MoveItem(ItemBehaviorType::MoveJump, *item, to, despawn);
    if (!item->IsMoney())
        RestackPlayerItems();
    ++_currentCollectIteration;
    OnUpdateUIItem.Raise();
}

void CollectableItemsFactory::RestackPlayerItems()
{
    // Called for its effect of filling _parentItemsList, which is then cut down to what is not
    // money and stacked in spawn order.
    GetParentItems(*_player);
    std::erase_if(_parentItemsList, [](const CollectableItem* item) { return item->IsMoney(); });
    StackAsTower(_parentItemsList);
}

void CollectableItemsFactory::LateMoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn)
{
    // Captures the storage by reference, so it must still exist when the delay is over. The
    // player's balance is read then, not now.
    AfterCollectDelay({this, [=, this, &to] { MoveMoneyFromPlayer(to, type, count, despawn); }});
}

void CollectableItemsFactory::LateMoveItemsFromPlayer(IStorage& to, GameParamType type, int count, bool despawn)
{
    AfterCollectDelay({this, [=, this, &to] { MoveItemsFromPlayerToPoint(to, type, count, despawn, false); }});
}

void CollectableItemsFactory::LateMoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count)
{
    AfterCollectDelay({this, [=, this, &from] { MoveItemsToPlayerFromPoint(from, type, count); }});
}

void CollectableItemsFactory::AfterCollectDelay(Action action)
{
    _invokes->StartInvoke(std::move(action), _balance->CollectDelay);
}

void CollectableItemsFactory::MoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count)
{
    _currentCollectIteration = 0;
    if (_player->ItemIsFull())
        return;

    Items items = GetItemFromParent(from, type);
    // Takes from the back; a count of zero or less means all. The first item leaves at once, the
    // third after 0.04 s.
    for (int i = 0; !items.empty() && (count <= 0 || i < count); ++i, items.pop_back())
    {
        MoveItem(ItemBehaviorType::MoveJump, *items.back(), *_player, false, MOVE_ITEMS_SPEED * static_cast<float>(i));
        OnUpdateUIItem.Raise();
    }
}

void CollectableItemsFactory::MoveItemsToPlayer(Items items, IStorage& newParent, bool despawn)
{
    std::erase_if(items, [](const CollectableItem* item) { return !item->Parent(); });
    if (items.empty())
        return;

    MoveItem(ItemBehaviorType::MoveJump, *items.back(), newParent, despawn);
    items.pop_back();
    ++_currentCollectIteration;
    if (_player->ItemIsFull())
        return;

    OnUpdateUIItem.Raise();
    // The spacing shrinks with the counter: if that started at zero, it is 0.019 s after the first
    // item and 0.01805 s after the second.
    const float delay = MOVE_ITEMS_SPEED * std::pow(INCREASE_ITEMS_SPEED, static_cast<float>(_currentCollectIteration));
    // The lambda holds its own copy of the remaining items, but newParent by reference, which must
    // outlive the whole batch.
    _invokes->StartInvoke({this, [=, this, &newParent] { MoveItemsToPlayer(items, newParent, despawn); }}, delay);
}

void CollectableItemsFactory::OnCollected(CollectableItem& item)
{
    if (item.IsMoney())
    {
        // Only loose pieces come along: those on a register's pile or in flight are paid for in their own way.
        PickUpMoney(item);
        for (CollectableItem* other : Items(_looseItems))
        {
            if (other->IsMoney() && !other->BlockDetect() &&
                glm::distance(other->Object().Position(), _player->Object().Position()) <= MONEY_PICK_UP_RANGE)
                PickUpMoney(*other);
        }
    }
    else if (_player->ItemIsFull())
    {
        item.EnableCollider(true);
    }
    else
    {
        std::erase(_looseItems, &item);
        MoveItem(ItemBehaviorType::MoveJump, item, *_player);
        OnUpdateUIItem.Raise();
    }
}

void CollectableItemsFactory::PickUpMoney(CollectableItem& piece)
{
    // A place in the loose list is what entitles a piece to be paid, and only once: a second touch
    // finds nothing to erase and returns.
    if (std::erase(_looseItems, &piece) == 0)
        return;

    piece.EnableCollider(false);
    // Sets up by hand what MoveItem does elsewhere, with the money container as the target. No
    // start event is raised and there is no vibration, but OnMoved still raises the end event.
    piece.SetTransition(piece.Parent(), _player.Get());
    piece.SetItemParent(*_player);
    piece.PlayBehavior(ItemBehaviorType::Move, _player->ItemsMoneyContainer->Position(), 0);
    piece.SetDespawn(true);
    piece.OnMoved.AddOnce(this, &CollectableItemsFactory::OnMoved);
    // Credited at once, without waiting for the piece to land.
    _gameSystem->AddCurrency(GameParamType::Soft, static_cast<float>(piece.Reward()));
}

bool CollectableItemsFactory::IsPlayer(const IStorage* storage) const
{
    return storage == _player.Get();
}

void CollectableItemsFactory::Vibrate()
{
    _haptics->LightImpact();
}

} // namespace cellblock
