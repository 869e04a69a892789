/*
 * Turns a unit's state into animation and keeps the parameters taken from its balance row.
 * SetState maps the state to the animator's "Speed", tells the collider whether the figure sits
 * and frees the arms where a pose needs them. Describe must have found the animator before any of
 * this runs, since the animation methods use it unchecked. Init creates the parameters, and
 * BaseSpeed reads the one for speed from then on.
 */
#include "game/units/base/BaseUnitView.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameParamFactory.h"
#include "game/core/balance/UnitConfig.h"
#include "game/stations/items/PointStorageView.h"
#include "game/ui_framework/Bubble.h"

namespace cellblock
{

namespace
{

// The values of the animator's "Speed" that stand for a gait or a pose.
constexpr float WALKING = 0.2f;
constexpr float SITTING = 0.9f;
constexpr float RAGING = 1.4f;
constexpr float LYING = 1.6f;
constexpr float DOING_PUSH_UPS = 1.8f;
constexpr float CRYING = 2;

// Only Idle may stand at 0. For the walking states 0, the default of SetState, means WALKING:
// Moving with 0 gives 0.2, Moving with 1 gives 1. The fixed poses ignore the value.
float AnimatorSpeedOf(UnitState state, float value)
{
    switch (state)
    {
    case UnitState::Idle:
        return value;
    case UnitState::Waiting:
    case UnitState::VisitorSeat:
    case UnitState::WaitingCop:
        return SITTING;
    case UnitState::Aggressive:
        return RAGING;
    case UnitState::Lie:
        return LYING;
    case UnitState::PushUp:
        return DOING_PUSH_UPS;
    case UnitState::Cry:
        return CRYING;
    default:
        return value == 0 ? WALKING : value;
    }
}

bool NeedsArms(UnitState state)
{
    return state == UnitState::Aggressive || state == UnitState::Lie || state == UnitState::PushUp ||
           state == UnitState::Cry;
}

// Everything but Hand maps to "Speed", so callers must sort out StickHit first, or it would
// overwrite the gait.
std::string_view NameOf(AnimationFloat type)
{
    return type == AnimationFloat::Hand ? "Hand" : "Speed";
}

} // namespace

void BaseUnitView::Init()
{
    CreateParameters();
}

void BaseUnitView::SetState(UnitState state, float value)
{
    // A new value for the same state is dropped too: Moving with 1 after Moving with 0 stays at
    // 0.2. A fresh unit is already Idle, so setting Idle on it does nothing.
    if (state == _state)
        return;

    _state = state;
    const float speed = AnimatorSpeedOf(state, value);
    SetAnimatorFloat(AnimationFloat::MoveSpeed, speed);
    if (auto* figure = Object().GetComponent<FigureCollider>())
        figure->SetSeated(speed == SITTING);
    // The carry layer would otherwise hold the arms over the pose. Leaving the pose does not
    // restore the weight; whoever needs the layer must set it again.
    if (NeedsArms(state))
        SetLayerWeight(CARRY_LAYER, 0);
}

void BaseUnitView::SetEmojiState(EmotionState state, Bubble* bubble)
{
    if (state == _emojiState)
        return;

    // Stored even without a bubble. None is only stored and does not hide a bubble that is
    // showing.
    _emojiState = state;
    if (state != EmotionState::None && bubble)
    {
        SetActive(bubble, true);
        // The enumerator's name is the name of the sprite, so renaming one changes which sprite is
        // asked for.
        bubble->Show(EnumName(state), true);
    }
}

void BaseUnitView::SetAnimatorFloat(AnimationFloat type, float value)
{
    if (type != AnimationFloat::StickHit)
        _animator->SetFloat(NameOf(type), value);
}

float BaseUnitView::GetAnimatorFloat(AnimationFloat type) const
{
    return type == AnimationFloat::StickHit ? 0 : _animator->GetFloat(NameOf(type));
}

Tween BaseUnitView::SmoothSetAnimatorFloat(AnimationFloat type, float value, float time)
{
    if (type == AnimationFloat::StickHit)
        return {};
    const auto set = [this, type](float step) { SetAnimatorFloat(type, step); };
    // Starts from the value the animator has now, so a blend begun halfway through another does
    // not jump.
    return Tweens().Float(*this, GetAnimatorFloat(type), set, value, time);
}

void BaseUnitView::ShowThrough(SeenThrough through)
{
    // Often, as people come and go: a list of them each time would cost an allocation.
    Object().VisitComponentsInChildren<MeshRenderer>(
        Search::WithInactive, [through](MeshRenderer& renderer) { renderer.ShowsThrough = through; });
}

void BaseUnitView::SetLayerWeight(int layer, float weight)
{
    _animator->SetLayerWeight(layer, weight);
}

void BaseUnitView::SetLayerWeight(int layer, float weight, float time)
{
    const auto set = [this, layer](float step) { SetLayerWeight(layer, step); };
    // Like the float blend, this starts from the layer's current weight.
    Tweens().Float(*this, GetLayerWeight(layer), set, weight, time);
}

float BaseUnitView::GetLayerWeight(int layer) const
{
    return _animator->GetLayerWeight(layer);
}

void BaseUnitView::Describe(Fields& fields)
{
    fields.Optional("_storage", _storage);
    // Inactive children are searched too, so a figure that is hidden at this point is still found.
    _animator = Object().GetComponentInChildren<Animator>(Search::WithInactive);
    fields.Check(_animator != nullptr, "Animator", "a unit needs one on or below its object");
}

void BaseUnitView::CreateParameters(bool saved)
{
    if (!_unitConfig)
        return;

    for (const ParamConfig& param : _unitConfig->ParamConfigs)
    {
        // Existing parameters are skipped, which lets Init run again without resetting them, as
        // AIAssistant::Reinitialize does.
        if (!_params->GetParam(*this, param.ParamType))
            _params->CreateParam(*this, param.ParamType, param.BaseValue, saved);
    }
    // Looked up after the loop, which may have just created it. A row without a Speed parameter
    // can leave this null, and BaseSpeed then gives 0.
    _speed = _params->GetParam(*this, GameParamType::Speed);
}

float BaseUnitView::BaseSpeed() const
{
    return _speed ? _speed->Value() : 0;
}

void BaseUnitView::AgentExtraRotation(NavMeshAgent& agent, float speed, float deltaTime)
{
    const Vec3 toCorner = agent.SteeringTarget() - agent.Position();
    // A zero vector has no direction to look in. The turn covers a share of the remaining angle:
    // speed 5 at 0.02 seconds closes a tenth of it per call, so it slows as it nears the goal.
    if (!IsZero(toCorner))
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(toCorner), speed * deltaTime));
}

NavMeshAgent* BaseUnitView::RequireAgent(const Fields& fields) const
{
    auto* agent = Object().GetComponent<NavMeshAgent>();
    fields.Check(agent != nullptr, "NavMeshAgent", "this unit needs one on its object");
    return agent;
}

} // namespace cellblock
