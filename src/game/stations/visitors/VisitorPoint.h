/*
 * Declares a counter whose state is one visitor, one order and the bubble that shows it. Outside
 * code books a visitor with SetCurrentUnit and may mark the counter as awaiting a clerk; the zone
 * and PlaceItem move the order along. CompleteOrder resets all of this together.
 */
#pragma once

#include "game/stations/base/PayingPoint.h"

namespace cellblock
{

class AIUnit;
class Animator;
class Bubble;
class CollectableItemsFactory;
class IStorage;
class UIFactory;
class VisitorSeatView;

/// A counter at which a visitor sits down and orders one of two resources.
class VisitorPoint final : public PayingPoint
{
public:
    // Raised when the visitor has ordered, before he is seated.
    Event<VisitorPoint&> OnCustomerCame;
    Event<VisitorPoint&> OrderComplete;
    // Raised by SetConfig for a counter that is open from the start.
    Event<VisitorPoint&> CycleComplete;

    bool IsEnableOnStart = false;

    const std::vector<VisitorSeatView*>& Seats() const { return _seats; }
    VisitorSeatView* GetFreePoint() const;
    AIUnit* CurrentUnit() const { return _currentUnit; }
    // Takes no ownership; CompleteOrder sets it back to null.
    void SetCurrentUnit(AIUnit* unit) { _currentUnit = unit; }
    const std::vector<GameParamType>& CurrentNeedResList() const { return _currentNeedResList; }
    // Keeps its last value after an order is complete, so ask HasOrder first.
    GameParamType CurrentNeedRes() const { return _currentNeedRes; }
    bool HasOrder() const { return _hasOrder; }
    // Set from outside and cleared by CompleteOrder.
    bool AwaitClerk() const { return _awaitClerk; }
    void SetAwaitClerk(bool awaited) { _awaitClerk = awaited; }

    /// A policeman's delivery.
    void PlaceItem(IStorage& storage);

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;

private:
    void Open(bool byPlayer);
    void OnZoneEnter(Collider& other);
    void TakeOrder();
    void SpendResources();
    void CompleteOrder();

    // Used for its resource type; deliveries of both resources go to _payStorage.
    PointStorageView* _storageView2 = nullptr;
    Animator* _policeAnimator = nullptr;
    // The zones revealed once this counter is bought.
    std::vector<InteractiveView*> _nextInteractiveView;
    bool _isCanBuy = true;

    Inject<CollectableItemsFactory> _items{this};
    Inject<UIFactory> _uiFactory{this};
    std::vector<VisitorSeatView*> _seats;
    std::vector<GameParamType> _currentNeedResList;
    GameParamType _currentNeedRes = GameParamType::None;
    AIUnit* _currentUnit = nullptr;
    // Non-null while an order is open.
    Bubble* _bubble = nullptr;
    bool _hasOrder = false;
    bool _awaitClerk = false;
};

} // namespace cellblock
