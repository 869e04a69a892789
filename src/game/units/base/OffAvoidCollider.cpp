/*
 * Calls OffAvoid on a unit entering the zone; colliders with no AIUnit on or below their object
 * are ignored.
 */
#include "game/units/base/OffAvoidCollider.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

void OffAvoidCollider::OnTriggerEnter(Collider& other)
{
    if (auto* unit = other.Object().GetComponentInChildren<AIUnit>())
        unit->OffAvoid();
}

} // namespace cellblock
