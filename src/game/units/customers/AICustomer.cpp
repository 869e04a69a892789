/*
 * Drives a customer through a small state machine in which the state selects the animator's speed.
 * MoveTo gives the agent a destination and a walking state; Tick then watches for arrival and
 * turns Move into Idle and MovingCase into IdleCase. Shoot leaves its end to a delayed StopShoot,
 * which goes on to MovingCase.
 */
#include "game/units/customers/AICustomer.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/References.h"
#include "game/core/InvokeSystem.h"
#include "game/stations/base/IAIUnitPoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/ui_framework/VisualView.h"

namespace cellblock
{

namespace
{

constexpr float SHOOTING_TIME = 3;

/// The animator's "Speed" for each state.
constexpr std::array ANIMATOR_SPEEDS{0.0f, 0.0f, 0.4f, 2.0f, 0.5f, 1.0f};

} // namespace

void AICustomer::MoveTo(IAIUnitPoint& point, CustomerState state)
{
    _agent->SetDestination(point.GetPosition());
    SetState(state);
}

void AICustomer::SetState(CustomerState state)
{
    // The new state is stored in either case; the animator is touched just on a real change to
    // something other than None. The state's number is the index, so MovingCase, number 4, gives
    // 0.5, and the table must keep the order of CustomerState.
    if (std::exchange(_customerState, state) != state && state != CustomerState::None)
        SetAnimatorFloat(AnimationFloat::MoveSpeed, ANIMATOR_SPEEDS[static_cast<std::size_t>(state)]);
}

void AICustomer::Shoot()
{
    _invoke->StartInvoke({this, &AICustomer::StopShoot}, SHOOTING_TIME, true);
}

void AICustomer::StopShoot()
{
    SetState(CustomerState::MovingCase);
}

void AICustomer::EnableGun(bool enabled)
{
    SetActive(_gun, enabled);
}

void AICustomer::SetPosition(Vec3 position)
{
    _agent->Warp(position);
}

void AICustomer::Reinitialize()
{
    _visualView->Init();
    _visualView->Show(_visualView->GetVisualSkin());
    EnableGun(false);
    Init();
}

void AICustomer::Tick(float)
{
    if (_customerState == CustomerState::Shoot)
        Shoot();
    else if (_customerState == CustomerState::Move && _agent->IsWithin(NavMeshAgent::EXACT))
        Stop(CustomerState::Idle);
    else if (_customerState == CustomerState::MovingCase && _agent->IsWithin(NavMeshAgent::EXACT))
        Stop(CustomerState::IdleCase);
}

void AICustomer::Describe(Fields& fields)
{
    BaseUnitView::Describe(fields);
    fields.Required("_storageView", _storageView);
    fields.Required("_visualView", _visualView);
    fields.Optional("_gun", _gun);
    fields.Optional("_spawnMoneyPoint", _spawnMoneyPoint);
    _agent = RequireAgent(fields);
}

} // namespace cellblock
