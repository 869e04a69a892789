/*
 * Passes a policeman's movement to his navigation agent, which Describe fetches; until then the
 * agent is null and no speed, position or destination may be set.
 */
#include "game/units/staff/StaffUnit.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"

namespace cellblock
{

namespace
{

constexpr float EXTRA_ROTATION_SPEED = 10;

} // namespace

void StaffUnit::ApplySpeed(float speed)
{
    _navMeshAgent->Speed = speed;
}

void StaffUnit::SetPosition(Vec3 position)
{
    _navMeshAgent->Warp(position);
}

void StaffUnit::SetRotation(Quat rotation)
{
    Object().SetRotation(rotation);
}

void StaffUnit::SetDestination(Vec3 destination)
{
    _navMeshAgent->SetDestination(destination);
}

void StaffUnit::Describe(Fields& fields)
{
    BaseUnitView::Describe(fields);
    _navMeshAgent = RequireAgent(fields);
}

void StaffUnit::Configure(const UnitConfig& config)
{
    // Only the address is kept, so the balance row must outlive its use by this unit.
    _unitConfig = &config;
    Init();
    ApplySpeed(BaseSpeed());
    SetLayerWeight(CARRY_LAYER, 0);
}

bool StaffUnit::Approach(float deltaTime, float within)
{
    // Turning happens on each call, even on the one that reports arrival.
    AgentExtraRotation(*_navMeshAgent, EXTRA_ROTATION_SPEED, deltaTime);
    return _navMeshAgent->IsWithin(within);
}

} // namespace cellblock
