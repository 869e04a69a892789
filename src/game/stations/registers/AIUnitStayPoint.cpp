/*
 * Holds one unit in a place of a register's queue and turns its leaving into a payment. Booking
 * makes the place taken and lists the unit with the register; when the unit is replaced, OnLiving
 * lets the queue move up. A payment either drops a reward case or throws money pieces onto the
 * register's pile over time. The current unit is the key to paying: without one, SpawnMoney does
 * nothing.
 */
#include "game/stations/registers/AIUnitStayPoint.h"

#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameFlags.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Numbers.h"
#include "game/core/Random.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/Boost.h"
#include "game/progression/BoostSystem.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

namespace
{

/// Seconds between the pieces of one payment.
constexpr float PIECE_INTERVAL = 0.02f;

/// A player who stands on the pile collects this many intervals after the last piece.
constexpr int COLLECT_LAG = 50;

} // namespace

void AIUnitStayPoint::SetConfig(const BasePointConfig* config)
{
    _isBought = true;
    BasePointView::SetConfig(config);
}

void AIUnitStayPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_stayPoint", _stayPoint);
    fields.Required("_pointId", _pointId);
}

Vec3 AIUnitStayPoint::GetPosition() const
{
    return _stayPoint->Position();
}

void AIUnitStayPoint::OnUnitComing(BaseUnitView& unit)
{
    // Taken from the moment of booking, before the unit arrives, so no other unit is offered this
    // place.
    IsFree = false;
    _currentUnit = &unit;
    unit.OnReplace.AddOnce(this, &AIUnitStayPoint::OnUnitLeft);
    // A unit moving up from another place may be listed already; erasing first keeps one entry,
    // now at the end.
    std::erase(_cashRegister->Prisoners, &unit);
    _cashRegister->Prisoners.push_back(&unit);
    _cashRegister->StopCollectMoney.AddOnce(this, &AIUnitStayPoint::SpawnMoneyFromCustomer);
}

void AIUnitStayPoint::OnUnitCame(BaseUnitView& unit)
{
    unit.Object().SetRotation(_stayPoint->Rotation());
    OnPrisonerCame.Raise(unit);
}

void AIUnitStayPoint::OnUnitLeft(BaseUnitView& unit)
{
    // Otherwise the unit's later moves would still raise this place's OnLiving.
    unit.OnReplace.Remove(this, &AIUnitStayPoint::OnUnitLeft);
    OnLiving.Raise();
}

void AIUnitStayPoint::ReplaceUnit(IAIUnitPoint& place)
{
    if (_currentUnit)
        _currentUnit->MoveTo(place);
}

void AIUnitStayPoint::PayAndRelease(BaseUnitView& unit, Vec3 from)
{
    // Pays first, since SpawnMoney needs the current unit. It returns early after a reward case
    // without clearing that unit, so the place is cleared here in either case.
    SpawnMoney(from);
    _currentUnit = nullptr;
    IsFree = true;
    std::erase(_cashRegister->Prisoners, &unit);
}

void AIUnitStayPoint::SpawnMoney(Vec3 from)
{
    if (!_currentUnit || TryDropRewardCase())
        return; // The case replaces the whole payment.

    // GetReward returns at once while this is set, so the pile could not be collected below.
    _cashRegister->CollectMoney = false;
    // Counted before _currentUnit is cleared, as the amount depends on the unit. The delayed
    // throws need only the position, which they hold by value.
    const int pieces = PiecesOwed();
    const Action throwPiece{this, [this, from] { _cashRegister->ReceivePiece(from); }};
    for (int i = 0; i < pieces; ++i)
        _invokes->StartInvoke(throwPiece, PIECE_INTERVAL * static_cast<float>(i));
    _currentUnit = nullptr;

    if (_cashRegister->PlayerEnter())
    {
        // A newer payment replaces the collection still waiting from the previous one. For 5
        // pieces the wait is (5 + 50) * 0.02 = 1.1 seconds.
        _collectSequence.Kill();
        _collectSequence = Tweens().Sequence(*this);
        _collectSequence.AppendInterval(PIECE_INTERVAL * static_cast<float>(pieces + COLLECT_LAG))
            .OnComplete({_cashRegister, &CashRegisterPoint::GetReward});
    }
    StopSpawnMoney.Raise();
}

bool AIUnitStayPoint::TryDropRewardCase()
{
    // A VIP prisoner pays in money, not with a case. The roll comes last and reads SpawnChance as
    // a percentage: at 25, a roll of 10 drops the case and a roll of 60 does not.
    const UnitConfig* kind = _currentUnit->GetUnitConfig();
    if ((kind && kind->UnitType == UnitType::VIPPrisoner) || !_rewardFactory->CanSpawnCase(*_cashRegister) ||
        !_flags->Has(GameFlag::TutorialSaveStep3) ||
        _random->Range(0.0f, 100.0f) > _balance->RewardCaseConfig.SpawnChance)
        return false;

    _rewardFactory->SpawnCase(*_cashRegister, _currentUnit->Object().Position(),
                              _cashRegister->RewardCasePoint().Position());
    return true;
}

int AIUnitStayPoint::PiecesOwed() const
{
    const auto* unit = dynamic_cast<const AIUnit*>(_currentUnit);
    const auto base = static_cast<float>(unit ? unit->SoftCount() : _balance->SpawnSoftValue);
    // The fraction is dropped here and again after the VIP boost. A base of 7 with multiplier 1.5
    // gives 10 pieces, and a boost of 1.25 makes that 12, not the 13 of a single rounding.
    const int pieces = TruncateToInt(base * _cashRegister->GetIncomeMultiplier());

    const auto boost = _boosts->GetAdBoost(AdPlacement::BoostPrisoner);
    return unit && unit->IsVIP && boost ? TruncateToInt(boost->GetBoostValue() * static_cast<float>(pieces)) : pieces;
}

void AIUnitStayPoint::SpawnMoneyFromCustomer()
{
    _cashRegister->StopCollectMoney.Remove(this, &AIUnitStayPoint::SpawnMoneyFromCustomer);
    SpawnMoney(_cashRegister->Storage().Object().Position());
}

} // namespace cellblock
