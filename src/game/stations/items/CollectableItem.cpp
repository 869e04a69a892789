/*
 * Life of one collectable item, from Reinitialize to Release, after which the object can be set up
 * again as another type. It has two independent ways of moving: PlayBehavior starts a tween that
 * ends in OnMotionEnd and OnMoved, while MoveTo sets a target that Tick approaches until OnStop.
 * An item that drops to the floor becomes collectable when it lands, and AutoDestroy fades it out.
 * The item only reports through its events; storing or releasing it is up to the listeners.
 */
#include "game/stations/items/CollectableItem.h"

#include "engine/Engine.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameLayers.h"
#include "game/stations/items/IStorage.h"
#include "game/ui_framework/VisualView.h"
#include "game/units/player/PlayerView.h"

namespace cellblock
{

namespace
{

constexpr float LOCAL_MOVE_TIME = 0.5f;
constexpr float MOVE_TIME = 0.3f;
constexpr float FADE_TIME = 1;
constexpr float FLOOR_HEIGHT = 0.02f;
constexpr float ARRIVAL_DISTANCE = 0.01f;

// Turns the model inside the item and not the item itself, so the motions can rotate the item and
// set it back to zero without losing this correction.
Quat RotationOfLook(GameParamType type)
{
    if (type == GameParamType::Res2 || type == GameParamType::Res5)
        return FromEuler({90, 0, 0});
    return type == GameParamType::Res4 ? FromEuler({-90, -180, 0}) : NO_ROTATION;
}

} // namespace

void CollectableItem::Reinitialize(IStorage& parent, ItemBehaviorType behavior, GameParamType type)
{
    _blockDetect = false;
    _despawnOnMoveEnd = false;
    _move = false;
    _futurePosition = {};
    Object().SetLocalScale(Vec3(1));
    ShowLook(type);

    // Must be set before PlayBehavior, because Drop starts from the parent's position.
    _parent = &parent;
    _type = type;
    // Off until a drop has landed; OnMotionEnd turns it on for Jump alone.
    EnableCollider(false);
    PlayBehavior(behavior, {}, 0);
    _reward = 1;
}

void CollectableItem::ShowLook(GameParamType type)
{
    _viewConfig->Init();
    _viewConfig->Show(type);
    // Brings back full opacity, as AutoDestroy may have faded the renderer to zero in the item's
    // previous life.
    _viewConfig->MeshRender()->Tint = WHITE;

    const VisualConfig* look = _viewConfig->CurrentConfig();
    // Points into the look's own data or at this item's default, so it has to be chosen anew
    // whenever the look changes.
    _currentItemConfig = look && look->OverrideItemConfig ? &look->ItemConfig : &_itemConfig;
    _yScale = look ? look->YScale : 0;

    SceneObject& model = _viewConfig->Object();
    model.SetLocalPosition({});
    model.SetLocalScale(look ? look->Scale : Vec3(1));
    model.SetLocalRotation(RotationOfLook(type));
}

void CollectableItem::Release()
{
    // Both tweens have callbacks on this item, so they are stopped before it is given up.
    // Listeners are dropped as well; whoever uses the item next must subscribe again, and _parent
    // is null until it is set.
    _sequence.Kill();
    _fade.Kill();
    _state = ItemState::None;
    _parent = nullptr;
    OnCollected.Clear();
    OnMoved.Clear();
    OnStop.Clear();
    OnAutoDestroy.Clear();
}

void CollectableItem::PlaceAt(Vec3 localPosition)
{
    Object().SetLocalPosition(localPosition);
    _futurePosition = localPosition;
}

void CollectableItem::SetItemParent(IStorage& parent)
{
    _parent = &parent;
    // Only the player keeps money in a container of its own; in other storages it lies with the
    // rest of the items.
    const bool isPlayersMoney = IsMoney() && &parent == _player.Get();
    Object().SetParent(isPlayersMoney ? *parent.ItemsMoneyContainer : *parent.ItemsContainer);
}

// The meaning of position depends on the behavior: world space for Move, local space for LocalMove
// and MoveJump, and ignored for Jump, None and Scale. The last two start no tween, so OnMoved is
// not raised for them, and _move and _futurePosition keep their values.
void CollectableItem::PlayBehavior(ItemBehaviorType behavior, Vec3 position, float delay)
{
    _sequence.Kill();
    _currentBehavior = behavior;
    switch (behavior)
    {
    case ItemBehaviorType::None:
        return;
    case ItemBehaviorType::Scale:
        Object().SetLocalRotation(NO_ROTATION);
        return;
    case ItemBehaviorType::Jump:
        _sequence = Drop();
        break;
    case ItemBehaviorType::LocalMove:
        _sequence = Tweens().LocalMove(Object(), position, LOCAL_MOVE_TIME).SetDelay(delay);
        break;
    case ItemBehaviorType::Move:
        _sequence = Tweens().Move(Object(), position, MOVE_TIME).SetDelay(delay);
        break;
    case ItemBehaviorType::MoveJump:
        _sequence = JumpTo(position, delay);
        break;
    }

    // Jump picks its landing point at random inside Drop, so the position passed in says nothing
    // about where the item will lie.
    if (behavior != ItemBehaviorType::Jump)
        _futurePosition = position;
    _move = behavior != ItemBehaviorType::LocalMove;
    _sequence.SetEase(Ease::Linear).OnComplete({this, &CollectableItem::OnMotionEnd});
}

Tween CollectableItem::Drop()
{
    RandomSource& random = GetEngine().GetRandom();
    const Vec3 start = _parent->Transform->Position();
    // The landing point lies in a square around the parent: with x at 3 and a DropRange of 1, x
    // falls between 2 and 4, and z likewise.
    const float x = start.x + random.Range(-_itemConfig.DropRange, _itemConfig.DropRange);
    const float z = start.z + random.Range(-_itemConfig.DropRange, _itemConfig.DropRange);
    const auto yaw = static_cast<float>(random.Range(0, 360));

    Object().SetPosition(start);
    return Tweens()
        .Sequence(*this)
        .Append(Tweens().Jump(Object(), {x, FLOOR_HEIGHT, z}, _itemConfig.JumpForce, _itemConfig.JumpTime))
        .Join(Tweens().Rotate(Object(), {0, yaw, 0}, _itemConfig.JumpTime).SetEase(Ease::Linear));
}

Tween CollectableItem::JumpTo(Vec3 position, float delay)
{
    const ItemConfig& config = GetItemConfig();
    // Set at once, before the delay. The jump then turns the item back to zero rotation, so it
    // arrives aligned with its container.
    Object().SetLocalRotation(FromYaw(static_cast<float>(GetEngine().GetRandom().Range(-360, 360))));
    return Tweens()
        .Sequence(*this)
        .AppendInterval(delay)
        .Append(Tweens().LocalJump(Object(), position, config.JumpForce, config.JumpTime))
        .Join(Tweens().LocalRotate(Object(), {}, config.JumpTime).SetEase(Ease::Linear));
}

void CollectableItem::OnMotionEnd()
{
    // A dropped item keeps its random yaw and can now be picked up. After the other motions the
    // rotation is cleared, and the collider stays as it was.
    if (_currentBehavior == ItemBehaviorType::Jump)
        EnableCollider(true);
    else
        Object().SetLocalRotation(NO_ROTATION);

    // A handler may start the next motion, or hand the item to its next life.
    _move = false;
    _currentBehavior = ItemBehaviorType::None;
    OnMoved.Raise(*this, _despawnOnMoveEnd);
}

void CollectableItem::IncreaseReward(int value)
{
    // Zero and negative values are ignored, so the reward cannot sink below the 1 that
    // Reinitialize sets.
    if (value > 0)
        _reward += value;
}

void CollectableItem::EnableCollider(bool enabled)
{
    _boxCollider->SetEnabled(enabled);
}

void CollectableItem::MoveTo(Vec3 position)
{
    _targetPosition = position;
    _state = ItemState::Move;
}

void CollectableItem::Tick(float deltaTime)
{
    if (_state != ItemState::Move)
        return;

    Object().SetPosition(MoveTowards(Object().Position(), _targetPosition, _speed * deltaTime));
    if (glm::distance(Object().Position(), _targetPosition) < ARRIVAL_DISTANCE)
    {
        // Changed before the event, so that a handler may call MoveTo again without its new state
        // being overwritten.
        _state = ItemState::Stop;
        OnStop.Raise(*this);
    }
}

void CollectableItem::AutoDestroy()
{
    // Blocked for the whole fade, so an item that is vanishing cannot be collected.
    _blockDetect = true;
    EnableCollider(false);

    const auto setAlpha = [this](float alpha) { _viewConfig->MeshRender()->Tint.A = alpha; };
    // A repeated call starts the fade afresh instead of running two at once.
    _fade.Kill();
    _fade = Tweens().Float(*this, 1.0f, setAlpha, 0, FADE_TIME);
    _fade.OnComplete({this, [this] { OnAutoDestroy.Raise(*this); }});
}

void CollectableItem::Describe(Fields& fields)
{
    fields.Required("_viewConfig", _viewConfig);
    fields.Optional("_itemConfig", _itemConfig);
    fields.Required("_boxCollider", _boxCollider);
    fields.Optional("_speed", _speed);
    // ShowLook and AutoDestroy use the renderer unchecked, so its absence is reported when the
    // fields are read.
    fields.Check(_viewConfig->Object().GetComponent<MeshRenderer>(), "_viewConfig", "has no MeshRenderer");
}

void CollectableItem::OnTriggerEnter(Collider& other)
{
    if (other.Layer() != GameLayers::COLLECT_LAYER)
        return;
    // Switched off before the event, so that a second collider touching the item does not collect
    // it again.
    EnableCollider(false);
    OnCollected.Raise(*this);
}

} // namespace cellblock
