/*
 * Shared delivery logic for the garage vehicles: an order is a list of types with counts still
 * missing, and a finished order is an empty list. Tick runs a cooldown down and calls the
 * subclass's SpendResources while the player is inside. The subclass then uses TakeFromPlayer,
 * which moves one item and strikes it off through CountDelivered. What happens once the list is
 * empty is left to the subclass.
 */
#include "game/stations/garage/DeliveryPoint.h"

#include "engine/scene/References.h"
#include "game/core/Random.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/ui_framework/BubbleView.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>

namespace cellblock
{

void DeliveryPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_interactiveView", _payZone);
    fields.Required("_storageView", _payStorage);
    fields.Optional("_assets", _assets);
    fields.Optional("IsEnableOnStart", IsEnableOnStart);
    fields.Required("_car", _car);
    fields.Required("_carPath", _carPath);
    fields.Required("_bubblePosition", _bubblePosition);
    fields.Optional("_minResAmount", _minResAmount);
    fields.Optional("_maxResAmount", _maxResAmount);
}

void DeliveryPoint::Open(bool byPlayer)
{
    RetirePayZone(byPlayer);
    _payZone->ActivateCollider();
    SetActive(_assets, true);
    PlayAnimation();
    _isBought = true;
    _car->Init();
    _car->SetPath(_carPath);
}

std::vector<GameParamType> DeliveryPoint::RequiredResources() const
{
    std::vector<GameParamType> types;
    for (const RequireItem& entry : _requiredResources)
    {
        if (entry.Count > 0)
            types.push_back(entry.Type);
    }
    return types;
}

void DeliveryPoint::Tick(float deltaTime)
{
    // The value keeps falling below zero while nobody delivers, so a player who walks in after a
    // pause can hand over his first item at once.
    _spendLeftTime -= deltaTime;
    CheckSpendResource();
}

void DeliveryPoint::CheckSpendResource()
{
    if (_spendLeftTime <= 0 && _playerEnter)
        SpendResources();
}

GameParamType DeliveryPoint::TakeFromPlayer(IStorage& to)
{
    if (!IsBought() || _state != PointState::Available || _player->State() != UnitState::Idle ||
        _requiredResources.empty())
        return GameParamType::None;

    // The upper bound is exclusive, so with two entries the index is 0 or 1. If the player lacks
    // the drawn type, nothing is taken and the cooldown is not restarted, so the next tick draws
    // again.
    const GameParamType type = _requiredResources[_random->Range(0, static_cast<int>(_requiredResources.size()))].Type;
    if (_items->GetItemCountFromPlayer(type) == 0)
        return GameParamType::None;

    _items->LateMoveItemsFromPlayer(to, type, 1, true);
    CountDelivered(type);
    _spendLeftTime = _balance->CollectDelay;
    return type;
}

bool DeliveryPoint::CountDelivered(GameParamType type)
{
    const auto entry = std::ranges::find(_requiredResources, type, &RequireItem::Type);
    if (entry == _requiredResources.end())
        return false;

    // Finished entries are erased rather than kept at zero, because callers test for an empty list
    // to see that the order is filled.
    if (--entry->Count <= 0)
        _requiredResources.erase(entry);
    if (_bubble)
        _bubble->RemoveItem(type);
    return true;
}

int DeliveryPoint::DrawAmount()
{
    // The + 1 makes the maximum reachable: the defaults 2 and 7 give 2 to 7 items.
    return _random->Range(_minResAmount, _maxResAmount + 1);
}

void DeliveryPoint::ShowBubble()
{
    if (!_bubble)
        _bubble = &_uiFactory->SpawnBubbleView(_bubblePosition->Position());
    _bubble->SetRequireList(_requiredResources);
    SetActive(_bubble, true);
}

void DeliveryPoint::HideBubble()
{
    SetActive(_bubble, false);
}

} // namespace cellblock
