/*
 * Brings a unit into the register's queue, serves him once his item arrives and sends him out
 * paying. JoinQueue and MoveTo keep his place in _life.Point, and OnItemArrived picks the
 * prisoner, convict or visitor path by Skin. These paths lead to PayAndLeave, which gives the
 * place up: prisoners reach it through a delayed invoke, the others directly.
 */
#include "game/units/prisoners/AIUnit.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameFlags.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/SceneData.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardCase.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/units/prisoners/AggressiveView.h"

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr float QUEUE_RETRY_INTERVAL = 0.5f;
constexpr float SERVED_FX_TIME = 1;

/// So that nobody makes way for those who are leaving.
constexpr float LEAVING_RADIUS = 0.01f;

/// Which of each round of served prisoners smile.
constexpr std::array SMILING{3, 5, 6, 8, 10};
constexpr int HAPPY_ROUND = 12;

} // namespace

SceneObject* AIUnit::SpawnMoneyPoint() const
{
    return _life.CashRegister ? _life.CashRegister->Storage().ItemsMoneyContainer : nullptr;
}

// Takes no register itself: _life.CashRegister must be set beforehand, or JoinQueue goes on
// retrying.
void AIUnit::SetCashRegister()
{
    _life.Seat = nullptr;
    JoinQueue();
}

bool AIUnit::JoinQueue()
{
    AIUnitStayPoint* place = _life.CashRegister ? _life.CashRegister->GetFirstFreePoint() : nullptr;
    if (place)
    {
        // MoveTo ends in WalkTo, which switches the agent back on after a failed try has switched
        // it off.
        MoveTo(*place);
        _navMeshAgent->AvoidsOthers = true;
    }
    else
    {
        SetState(UnitState::Idle);
        _navMeshAgent->SetEnabled(false);
        // Each failed try schedules the next one, so the returned false means only that there is
        // no place yet.
        _invoke->StartInvoke({this, &AIUnit::JoinQueue}, QUEUE_RETRY_INTERVAL);
    }
    return place != nullptr;
}

void AIUnit::MoveTo(IAIUnitPoint& point)
{
    // The old place is freed before the new one is told of his coming, so moving up does not leave
    // a gap marked as taken.
    if (auto* held = dynamic_cast<AIUnitStayPoint*>(_life.Point))
    {
        held->SetCurrentUnit(nullptr);
        held->SetIsFree(true);
    }

    _life.Point = &point;
    point.OnUnitComing(*this);
    WalkTo(point.GetPosition());
    SetState(UnitState::Register);
}

void AIUnit::OnItemArrived(CollectableItem&, IStorage*, IStorage* to)
{
    // Transfers to other storages keep the handler attached. The first one to his own removes it,
    // so further items do not serve him again.
    if (to != Storage())
        return;

    _items->OnEndTransactionFromTo.Remove(this, &AIUnit::OnItemArrived);
    if (IsPrisoner())
        ServePrisoner();
    else if (Skin == UnitSkinType::Convicted)
        ServeConvict();
    else if (Skin == UnitSkinType::Visitor)
        PayAndLeave(_levels->CurrentLevel()->LeaveVisitorPoint());

    if (_unitConfig->UnitType == UnitType::VIPPrisoner)
        SetActive(_vipPrisonerVFX, false);
}

void AIUnit::ServePrisoner()
{
    PlayTeleportFx(SERVED_FX_TIME);
    // The two balance values alone decide whether he changes his looks before he walks off or
    // after.
    _invoke->StartInvoke({this, &AIUnit::TurnCivil}, _balance->ChangeVisualDelay);
    _invoke->StartInvoke({this, &AIUnit::GoToLiving}, _balance->LivingDelay);

    if (!_flags->Has(GameFlag::TutorialPaused) || !_flags->Has(GameFlag::TutorialFinished))
        Report(GameEvents::ServeCriminal);
    if (_flags->Has(GameFlag::CanSpawnCase))
        DropTutorialCase();
    CountHappy();
}

void AIUnit::ServeConvict()
{
    if (_life.Verdict == ConvictedType::None)
        return;

    PayAndLeave(VerdictExit(_life.Verdict));
    if (_flags->Has(GameFlag::Room3Tutorial))
        Report(GameEvents::ServedRoom3);
}

void AIUnit::TurnCivil()
{
    Skin = Skin == UnitSkinType::Prisoner1 ? UnitSkinType::Civil : UnitSkinType::Civil2;
    SetCivilSkin(Skin);
}

void AIUnit::DropTutorialCase()
{
    // The flag is removed before the case is spawned, so each setting of it yields one case,
    // however many prisoners are served.
    _flags->RemoveFlag(GameFlag::CanSpawnCase);
    _flags->Set(GameFlag::TutorialSaveStep15);

    const Vec3 from = Object().Position();
    // Without a register the case lands where it starts, at the unit.
    const Vec3 to = _life.CashRegister ? _life.CashRegister->RewardCasePoint().Position() : from;
    if (RewardCase* rewardCase = _rewardFactory->SpawnCase(*this, from, to))
        rewardCase->OnGetReward.Add(this, &AIUnit::GotReward);
    Report(GameEvents::WaitingRewardCase);
}

void AIUnit::DelayedCameraLookInvoke(RewardCase& rewardCase)
{
    rewardCase.LaunchCameraLook();
}

void AIUnit::GotReward(RewardCase& rewardCase)
{
    rewardCase.OnGetReward.Remove(this, &AIUnit::GotReward);
    Report(GameEvents::GotRewardCase);
}

// The count is kept in the scene's view, not in the unit. It is raised before it is compared, so a
// count of 3 brings a smile and 4 does not. The reset needs more than 12: a count of 12 stays, 13
// ends the round.
void AIUnit::CountHappy()
{
    AggressiveView* mood = _sceneData->AggressiveView1();
    if (!mood)
        return;

    mood->IncreaseHappyCount();
    if (std::ranges::count(SMILING, mood->HappyCount()) > 0)
        SetEmojiState(EmotionState::BigSmile, _bubble);
    if (mood->HappyCount() > HAPPY_ROUND)
        mood->ResetHappyCount();
}

void AIUnit::GoToLiving()
{
    SetNewObstacleRadius(LEAVING_RADIUS);
    OnCollider();
    const BasePointView* exit = _pointsFactory->GetNearestExitPoint(Object().Position());
    PayAndLeave(exit ? &exit->Object() : nullptr);
}

void AIUnit::PayAndLeave(const SceneObject* exit)
{
    if (!exit)
        GetLog().Error("The level has no exit for a unit that has paid");
    // A missing exit does not stop the payment: he walks to where he already stands, still pays
    // and frees his place.
    WalkTo((exit ? *exit : Object()).Position());

    // The place is cleared as it is read, so a second call finds nothing to pay for or release.
    if (auto* place = dynamic_cast<AIUnitStayPoint*>(std::exchange(_life.Point, nullptr)))
    {
        const SceneObject* moneyPoint = SpawnMoneyPoint();
        place->PayAndRelease(*this, (moneyPoint ? *moneyPoint : Object()).Position());
    }
    SetState(UnitState::Leaving);
    // Raised last, when the place is released and the state is Leaving, so listeners see him
    // already on his way out.
    OnReplace.Raise(*this);
}

} // namespace cellblock
