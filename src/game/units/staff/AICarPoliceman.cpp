/*
 * Takes an officer to the garage's register and back. TryJoinQueue looks for a free place, MoveTo
 * claims it and walks there, and on arrival Tick subscribes SpawnCash to the place's serve event.
 * Being served makes him pay, raises OnReplace and sends him to his spawn position, where
 * OnReturned is raised. Both the retry for a place and the arrivals are handled in Tick, so he
 * depends on being ticked.
 */
#include "game/units/staff/AICarPoliceman.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/units/base/RegisterPlaces.h"

namespace cellblock
{

namespace
{

/// The animator's "Speed" for a policeman who runs.
constexpr float RUNNING = 1;

} // namespace

void AICarPoliceman::SetPosition(Vec3 position)
{
    Object().SetPosition(position);
}

void AICarPoliceman::SetRotation(Quat rotation)
{
    Object().SetRotation(rotation);
}

void AICarPoliceman::GoToCashRegister()
{
    ReportToTutorial(GameEvents::CarPolicemanComesFromTask);
    _cashRegister = _pointsFactory->GetCashierPointById(RegisterPlaces::GARAGE);
    if (_cashRegister)
        TryJoinQueue();
    else
        GetLog().Info("Why CashRegister point in Room 2 is NULL ??");
}

void AICarPoliceman::MoveTo(IAIUnitPoint& unitPoint)
{
    // The old place is given up first. Otherwise it would stay taken, and its serve event could
    // still reach him after he has left.
    if (_currentPoint)
    {
        _currentPoint->OnServe.RemoveAll(this);
        _currentPoint->SetCurrentUnit(nullptr);
        _currentPoint->SetIsFree(true);
    }

    // Null for a point of another type: he still walks there, but Tick then has nothing to
    // subscribe to.
    _currentPoint = dynamic_cast<AIUnitStayPoint*>(&unitPoint);
    unitPoint.OnUnitComing(*this);
    SetPolicemanState(PolicemanState::Move);
    _agent->SetDestination(unitPoint.GetPosition());
}

void AICarPoliceman::Return()
{
    SetPolicemanState(PolicemanState::Return);
    _agent->SetDestination(_spawnPosition);
}

void AICarPoliceman::Reinitialize(const UnitConfig& config)
{
    _unitConfig = &config;
    Init();
}

void AICarPoliceman::Tick(float)
{
    if (_seeksPlace)
        TryJoinQueue();
    if (_policemanState == PolicemanState::Idle || !_agent->IsWithin(NavMeshAgent::EXACT))
        return;

    // The direction is read before the state is reset. The reset to Idle makes an arrival count
    // once.
    const bool isBack = _policemanState == PolicemanState::Return;
    SetPolicemanState(PolicemanState::Idle);
    if (isBack)
        OnReturned.Raise();
    else if (_currentPoint)
        _currentPoint->OnServe.Add(this, &AICarPoliceman::SpawnCash);
}

void AICarPoliceman::Describe(Fields& fields)
{
    BaseUnitView::Describe(fields);
    _agent = RequireAgent(fields);
}

void AICarPoliceman::Construct()
{
    // The place where he is constructed is his way back until SetSpawnPosition replaces it.
    _spawnPosition = Object().Position();
    SetLayerWeight(CARRY_LAYER, 0);
}

void AICarPoliceman::SetPolicemanState(PolicemanState state)
{
    _policemanState = state;
    const bool walks = state == PolicemanState::Move || state == PolicemanState::Return;
    // MoveTo and Return set the state before the destination, so the agent is already enabled when
    // it gets one.
    _agent->SetEnabled(walks);
    SetState(walks ? UnitState::Moving : UnitState::Idle, walks ? RUNNING : 0);
}

void AICarPoliceman::TryJoinQueue()
{
    AIUnitStayPoint* place = _cashRegister->GetFirstFreePoint();
    _seeksPlace = place == nullptr;
    if (place)
        MoveTo(*place);
}

void AICarPoliceman::SpawnCash()
{
    // The member is emptied first, so that a later MoveTo does not free this place a second time
    // when somebody else may stand there.
    AIUnitStayPoint& place = *std::exchange(_currentPoint, nullptr);
    place.OnServe.RemoveAll(this);
    ReportToTutorial(GameEvents::CarPolicemanServe);

    const SceneObject* money = _cashRegister ? _cashRegister->Storage().ItemsMoneyContainer : nullptr;
    // Without a money container, his own position is passed instead.
    place.PayAndRelease(*this, (money ? *money : Object()).Position());
    OnReplace.Raise(*this);
    Return();
}

void AICarPoliceman::ReportToTutorial(GameEvents event)
{
    if (!_flags->Has(GameFlag::TutorialFinished))
        _provider->TriggerEvent(AppEventType::Tutorial, event);
}

} // namespace cellblock
