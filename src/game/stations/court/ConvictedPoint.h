#pragma once

#include "game/stations/base/PayingPoint.h"
#include "game/units/base/IUnitOwner.h"

namespace cellblock
{

class ConvictedSeatView;
class GameFlags;

/// The room in which convicts wait for the judge.
class ConvictedPoint final : public PayingPoint, public IUnitOwner
{
public:
    bool IsFirstPoint = false;
    bool IsEnableOnStart = false;

    /// Not SeatPoint, so that no security policeman comes for a convict.
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::JudgePoint; }
    bool IsJudgeSeat() const { return _isJudgeSeat; }
    const std::vector<ConvictedSeatView*>& Seats() const { return _seats; }
    ConvictedSeatView* GetFreePoint() const;
    ConvictedSeatView* GetBusyPoint() const;

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;

private:
    void Open(bool byPlayer);

    SceneObject* _assets = nullptr;
    std::vector<InteractiveView*> _nextInteractiveView;

    /// The seats are shown by the court's area, not by this station's purchase.
    bool _isJudgeSeat = false;
    Inject<GameFlags> _flags{this};
    std::vector<ConvictedSeatView*> _seats;
};

} // namespace cellblock
