/*
 * Swings a door from trigger events: a Room door follows the player, the other types follow
 * colliders on the AI layer. Opening happens at once on entry. A Room door also closes at once,
 * while the others close through a delayed CloseIfClear, which OnTriggerStay cancels as long as a
 * unit remains inside. Both ways end in Swing, which keeps _isOpen in step with the last clip
 * played.
 */
#include "game/stations/base/DoorView.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "game/core/GameLayers.h"
#include "game/core/InvokeSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/units/base/OffAvoidCollider.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

void DoorView::Describe(Fields& fields)
{
    fields.Required("_animation", _animation);
    fields.Required("_doorType", _doorType);
    fields.Optional("_cooldownClose", _cooldownClose);
}

void DoorView::OnTriggerEnter(Collider& other)
{
    if (_doorType == DoorType::Street && other.Object().GetComponent<OffAvoidCollider>())
        return;
    // Whoever comes through any door can be touched again, whatever a station behind it switched off.
    if (auto* unit = other.Object().GetComponentInParent<AIUnit>())
        unit->OnCollider();

    if (_doorType == DoorType::Room ? IsPlayer(other) : other.Layer() == GameLayers::AI_LAYER && !_isPrisonerEnter)
        Swing(true);
}

void DoorView::OnTriggerStay(Collider& other)
{
    if (other.Layer() != GameLayers::AI_LAYER)
        return;
    // Still inside, so a close that another unit's exit has scheduled must not run.
    _isPrisonerEnter = true;
    _invokes->CancelInvoke({this, &DoorView::CloseIfClear});
}

void DoorView::OnTriggerExit(Collider& other)
{
    if (_doorType == DoorType::Room && IsPlayer(other))
    {
        Swing(false);
    }
    else if (_doorType != DoorType::Room && other.Layer() == GameLayers::AI_LAYER)
    {
        _isPrisonerEnter = false;
        // The exit of one unit says nothing of others in the doorway; the delay gives their next
        // stay event time to call the close off.
        _invokes->StartInvoke({this, &DoorView::CloseIfClear}, _cooldownClose);
    }
}

void DoorView::CloseIfClear()
{
    if (!_isPrisonerEnter)
        Swing(false);
}

void DoorView::Swing(bool open)
{
    // Playing a clip again would make an open door slam shut first.
    if (std::exchange(_isOpen, open) != open)
        _animation->Play(open ? "Open" : "Close");
}

} // namespace cellblock
