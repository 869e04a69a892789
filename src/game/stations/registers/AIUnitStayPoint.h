#pragma once

#include "engine/tween/Tween.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/IAIUnitPoint.h"
#include "game/stations/base/IBuyElement.h"

namespace cellblock
{

class BoostSystem;
class CashRegisterPoint;
class GameFlags;
class RewardFactory;

/// A place in a register's queue. One unit holds it from booking until it pays or moves up.
class AIUnitStayPoint final : public BasePointView, public IAIUnitPoint, public IBuyElement
{
public:
    /// The place number of the one who is served.
    static constexpr int SERVING_PLACE = 1;

    Event<> StopSpawnMoney;
    Event<BaseUnitView&> OnPrisonerCame;

    /// A unit that held this place has left the queue.
    Event<> OnLiving;
    Event<> OnServe;

    /// Units served while a cashier stood at the register.
    int CashierOrderCount = 0;

    BaseUnitView* CurrentUnit() const { return _currentUnit; }
    void SetCurrentUnit(BaseUnitView* unit) { _currentUnit = unit; }
    void SetIsFree(bool isFree) { IsFree = isFree; }
    void SetCashRegister(CashRegisterPoint& cashRegister) { _cashRegister = &cashRegister; }

    /// Sends this place's unit, if there is one, to another place.
    void ReplaceUnit(IAIUnitPoint& place);
    void Serve() { OnServe.Raise(); }

    /// Makes the current unit pay from a world position.
    void SpawnMoney(Vec3 from);

    /// The whole of leaving the queue: the unit pays, the place is free and the register forgets the unit.
    void PayAndRelease(BaseUnitView& unit, Vec3 from);

    bool CanComeOver() const override { return IsFree; }
    void OnUnitComing(BaseUnitView& unit) override;
    Vec3 GetPosition() const override;
    void OnUnitCame(BaseUnitView& unit) override;
    AIUnitStayPoint* GetFreeAIUnitStayPoint() override { return IsFree ? this : nullptr; }
    int PlaceId() const override { return _pointId; }

    using BasePointView::Buy;
    void Buy() override { _isBought = true; }
    void Block() override {}
    void Restore() override { Buy(); }

    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;

private:
    bool TryDropRewardCase();
    int PiecesOwed() const;
    void OnUnitLeft(BaseUnitView& unit);
    void SpawnMoneyFromCustomer();

    SceneObject* _stayPoint = nullptr;
    int _pointId = 0;
    Inject<GameFlags> _flags{this};
    Inject<BoostSystem> _boosts{this};
    Inject<RewardFactory> _rewardFactory{this};
    CashRegisterPoint* _cashRegister = nullptr;
    BaseUnitView* _currentUnit = nullptr;
    Tween _collectSequence;
};

} // namespace cellblock
