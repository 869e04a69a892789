#pragma once

#include "game/stations/base/Path.h"
#include "game/stations/base/PayingPoint.h"
#include "game/ui_framework/RequireItem.h"

namespace cellblock
{

class BubbleView;
class CollectableItemsFactory;
class GameFlags;
class IStorage;
class PoliceCarView;
class UIFactory;

enum class PointState
{
    /// An order is open and deliveries are accepted.
    Available,
    NotAvailable,
};

/// What a police car point and the SWAT bay share: a vehicle, and an order that the player fills item by item while he
/// stands still in the zone.
class DeliveryPoint : public PayingPoint
{
public:
    bool IsEnableOnStart = false;

    PointState State() const { return _state; }
    PoliceCarView& Car() const { return *_car; }

    /// What is still missing.
    const std::vector<RequireItem>& Order() const { return _requiredResources; }
    std::vector<GameParamType> RequiredResources() const;

    /// How many items an order asks for, at least and at most.
    int MinResAmount() const { return _minResAmount; }
    int MaxResAmount() const { return _maxResAmount; }

    /// Lets a player who is in the zone hand something over, unless he has only just done so.
    void CheckSpendResource();

    void Tick(float deltaTime) override;
    void Describe(Fields& fields) override;

protected:
    using PayingPoint::PayingPoint;

    /// Runs in each frame in which the player is in the zone and may hand something over.
    virtual void SpendResources() = 0;

    /// Takes one wanted item from a player who stands still, and returns its type; None if he handed nothing over.
    GameParamType TakeFromPlayer(IStorage& to);

    /// Strikes one item off the order; false if that type is not wanted.
    bool CountDelivered(GameParamType type);
    int DrawAmount();
    void Open(bool byPlayer);
    void ShowBubble();
    void HideBubble();

    PoliceCarView* _car = nullptr;
    Inject<CollectableItemsFactory> _items{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<GameFlags> _flags{this};
    PointState _state = PointState::Available;
    std::vector<RequireItem> _requiredResources;

private:
    SceneObject* _assets = nullptr;
    Path _carPath;
    SceneObject* _bubblePosition = nullptr;
    int _minResAmount = 2;
    int _maxResAmount = 7;
    BubbleView* _bubble = nullptr;
    float _spendLeftTime = 0;
};

} // namespace cellblock
