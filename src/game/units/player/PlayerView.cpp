/*
 * Moves the player's body, shows what he carries and keeps his parameters up to date. Construct
 * subscribes to the level and rank events for good; each loaded level then sets up parameters,
 * camera yaw, spawn point and the item and boost subscriptions, which OnDestruct takes away again.
 * MoveUnit sets velocity, state and animation, and Tick afterwards turns him and places his load.
 * Speed, capacity and collecting radius are copies of parameters, so a changed parameter has to
 * pass through ApplyNewParamValue to take effect.
 */
#include "game/units/player/PlayerView.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/References.h"
#include "game/core/GameParamFactory.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/RankSystem.h"
#include "game/stations/items/CollectableItem.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr float MAX_INPUT_LENGTH = 2;
constexpr float MIN_TURNING_INPUT = 0.01f;
constexpr float BLEND_TIME = 0.25f;

} // namespace

void ObjectsList::Describe(Fields& fields)
{
    fields.Required("Level", Level);
    fields.Optional("DisableObjects", DisableObjects);
    fields.Optional("EnableObjects", EnableObjects);
}

bool PlayerView::CriminalIsFull() const
{
    // Followers are counted afresh from all units by their owner, so no counter has to be kept in
    // step. With a capacity of 3 the third follower makes it full; without the parameter it is
    // never full.
    const auto followers =
        std::ranges::count(_unitFactory->GetAllUnit(), static_cast<const IUnitOwner*>(this), &AIUnit::Owner);
    return _criminalCapacity && static_cast<float>(followers) >= _criminalCapacity->Value();
}

bool PlayerView::ItemIsFull() const
{
    // Goes by the items' parent, not by _itemCount, which just drives the hand animation. Money
    // takes up no room.
    const auto carried = std::ranges::count_if(_items->GetAllItems(), [this](const CollectableItem* item) {
        return item->Parent() == this && !item->IsMoney();
    });
    return static_cast<float>(carried) >= _capacity;
}

Vec3 PlayerView::PlayerPosition() const
{
    return Object().Position();
}

void PlayerView::MoveUnit(Vec2 direction)
{
    if (!IsZero(direction))
    {
        Walk(direction);
        SetState(UnitState::Moving);
        return;
    }

    // Subscribers of OnPlayerStop run before the state turns Idle, so in the first frame of rest
    // they may still see Moving.
    ChangeAnimatorFloat(AnimationFloat::MoveSpeed, 0);
    _rigidbody->Velocity = {};
    OnPlayerStop.Raise();
    SetState(UnitState::Idle);
}

void PlayerView::Walk(Vec2 direction)
{
    // Shortens a direction longer than 2 and leaves a shorter one alone: length 4 is scaled by
    // 0.5, while length 1 keeps its factor of 1. The division needs a direction that is not zero,
    // which MoveUnit has checked.
    direction *= std::min(MAX_INPUT_LENGTH / glm::length(direction), 1.0f);
    // The screen's x and y become the floor's x and z, turned by the camera's yaw, so that up on
    // the screen leads away from the camera.
    _walkDirection = _cameraRotation * Vec3(direction.x, 0, direction.y);
    _rigidbody->Velocity = _walkDirection * _moveSpeed;
    ChangeAnimatorFloat(AnimationFloat::MoveSpeed, 1);
}

void PlayerView::Stop()
{
    SetState(UnitState::Idle);
    _rigidbody->Velocity = {};

    // A blend that is still running would leave him running on the spot.
    _moveTween.Kill();
    // Must match the animator, or ChangeAnimatorFloat would take the next walk's 1 for a value
    // already set and skip the blend.
    _lastMoveValue = 0;
    SetAnimatorFloat(AnimationFloat::MoveSpeed, 0);
}

void PlayerView::SetPosition(Vec3 position)
{
    Object().SetPosition(position);
}

void PlayerView::Tick(float)
{
    // The last direction outlives the walk, so the state is checked too; at rest he keeps the
    // rotation he has.
    if (State() == UnitState::Moving && glm::length(_walkDirection) > MIN_TURNING_INPUT)
        Object().SetRotation(LookRotation(OnFloor(_walkDirection)));
    KeepCarriedInSight();
}

// A cheat of the drawing, for a camera that never turns: what he carries is never hidden behind him. Turned away from
// the camera, he holds it on the camera's side of his body, as mirrored about his shoulders.
void PlayerView::KeepCarriedInSight()
{
    const Vec3 held = Object().Rotation() * _handsPlace;
    const Vec3 away = _cameraRotation * FORWARD;
    // Positive when the load is on the far side of him. At 0.2 behind, it is moved 0.4 towards the
    // camera and ends 0.2 in front; a negative value becomes 0 and moves nothing.
    const float behind = glm::dot(OnFloor(held), away);
    ItemsContainer->SetPosition(Object().Position() + held - away * (2 * std::max(behind, 0.0f)));
}

void PlayerView::ChangeParamValue(GameParamType type, float value)
{
    if (GameParam* param = _params->GetParam(*this, type))
    {
        param->SetValue(value);
        // Renews the copy kept of the value. The criminal capacity has no copy, as CriminalIsFull
        // reads it through its pointer.
        ApplyNewParamValue(type);
    }
}

void PlayerView::ChangeAnimatorFloat(AnimationFloat type, float value)
{
    // The type is tested first, so each of the two floats has its last value exchanged just by its
    // own calls. Other types are ignored.
    if (type == AnimationFloat::Hand && std::exchange(_lastHandValue, value) != value)
        SmoothSetAnimatorFloat(type, value, BLEND_TIME);

    if (type == AnimationFloat::MoveSpeed && std::exchange(_lastMoveValue, value) != value)
    {
        // Two blends at once would both write the same float, so the running one ends before its
        // successor starts.
        _moveTween.Kill();
        _moveTween = SmoothSetAnimatorFloat(type, value, BLEND_TIME);
    }
}

void PlayerView::EnableWeapon(bool enabled)
{
    SetActive(_weapon, enabled);
}

void PlayerView::PlayGetMoneyParticle()
{
    if (_getMoneyParticle)
        _getMoneyParticle->Play();
}

void PlayerView::ActivateVisual()
{
    SetActive(_visual, true);
}

void PlayerView::DeactivateVisual()
{
    SetActive(_visual, false);
}

void PlayerView::SaveRoom1Criminals()
{
    // A copy of the list as it is now; prisoners who join or leave later do not change it.
    _room1CriminalsList = _unitFactory->GetAllUnitsByOwner(*this);
}

void PlayerView::Describe(Fields& fields)
{
    BaseUnitView::Describe(fields);
    fields.Required("_collectPoint", ItemsContainer);
    fields.Required("_storageType", StorageType);
    fields.Optional("_visual", _visual);
    fields.Required("_collectCollider", _collectCollider);
    fields.Optional("_getMoneyParticle", _getMoneyParticle);
    fields.Required("_moneyStorage", ItemsMoneyContainer);
    fields.Optional("_weapon", _weapon);
    fields.Optional("_boostSpeedVFX", _boostSpeedVFX);
    fields.Optional("_levelUpVFX", _levelUpVFX);
    fields.Optional("_visualByRanks", _visualByRanks);

    Transform = &Object();
    _rigidbody = Object().GetComponent<RigidBody>();
    fields.Check(_rigidbody != nullptr, "RigidBody", "the player needs one on his object");
}

void PlayerView::Construct()
{
    // Read before the first Tick, because KeepCarriedInSight moves this same container and a later
    // reading could take a mirrored place for the true one.
    _handsPlace = ItemsContainer->LocalPosition();
    _levels->OnLoadedLevel.Add(this, &PlayerView::OnLevelLoaded);
    _levels->OnDestroyLevel.Add(this, &PlayerView::OnDestruct);
    _rankSystem->OnRankIncreased.Add(this, &PlayerView::LevelChange);
    _rankSystem->OnInit.Add(this, &PlayerView::OnRankReady);
}

void PlayerView::OnDestruct()
{
    // Also runs whenever a level is destroyed. It removes what OnLevelLoaded added and leaves the
    // subscriptions of Construct, without which the next level would not set him up.
    _items->OnStartTransactionFromTo.RemoveAll(this);
    _items->OnEndTransactionFromTo.RemoveAll(this);
    _boosts->BoostStateChangedEvent.RemoveAll(this);
}

void PlayerView::OnLevelLoaded()
{
    const auto row = std::ranges::find(_balance->Units, UnitType::Player, &UnitConfig::UnitType);
    // Points into the balance's list, which must therefore not be moved or resized while he uses
    // the row. Without a row for the player it is null.
    _unitConfig = row == _balance->Units.end() ? nullptr : &*row;
    _items->OnStartTransactionFromTo.AddOnce(this, &PlayerView::OnTransferStart);
    _items->OnEndTransactionFromTo.AddOnce(this, &PlayerView::OnTransferEnd);

    Init();
    // Kept as a pointer, so a later change of the value counts at once, while the three parameters
    // below are copied.
    _criminalCapacity = _params->GetParam(*this, GameParamType::CriminalCapacity);
    for (const auto type : {GameParamType::ItemCapacity, GameParamType::CollectRange, GameParamType::PlayerSpeed})
        ApplyNewParamValue(type);

    _cameraRotation = FromYaw(_balance->YRotation);
    ShowThrough(SeenThrough::Everything);
    if (const SceneObject* spawnPoint = _levels->CurrentLevel()->PlayerSpawnPoint())
        SetPosition(spawnPoint->Position());
    _boosts->BoostStateChangedEvent.AddOnce(this, &PlayerView::BoostStateChanged);
}

void PlayerView::ApplyNewParamValue(GameParamType type)
{
    if (type == GameParamType::CollectRange)
        _collectCollider->SetRadius(ValueOf(type));
    else if (type == GameParamType::PlayerSpeed)
        _moveSpeed = ValueOf(type);
    else if (type == GameParamType::ItemCapacity)
        _capacity = ValueOf(type);
}

float PlayerView::ValueOf(GameParamType type) const
{
    return _params->GetParamValue(*this, type);
}

void PlayerView::OnTransferStart(CollectableItem& item, IStorage* from, IStorage*)
{
    if (from == this && !item.IsMoney())
    {
        // An item stops counting when its transfer starts and begins to count when its transfer
        // ends, so one in flight to him does not raise his hands yet.
        CountCarried(-1);
        SetCarried(item, false);
    }
}

void PlayerView::OnTransferEnd(CollectableItem& item, IStorage*, IStorage* to)
{
    if (to == this && !item.IsMoney())
    {
        CountCarried(1);
        SetCarried(item, true);
    }
}

// What he carries shows as he does, so that where it stands in front of him his ghost does not fade it.
void PlayerView::SetCarried(CollectableItem& item, bool isCarried)
{
    const SeenThrough through = isCarried ? SeenThrough::Everything : SeenThrough::Nothing;
    item.Object().VisitComponentsInChildren<MeshRenderer>(
        Search::WithInactive, [through](MeshRenderer& renderer) { renderer.ShowsThrough = through; });
}

void PlayerView::CountCarried(int change)
{
    _itemCount += change;
    // The hands depend on whether he holds anything at all: going from 1 item to 2 asks for 1
    // again, which starts no new blend.
    ChangeAnimatorFloat(AnimationFloat::Hand, _itemCount > 0 ? 1 : 0);
}

void PlayerView::BoostStateChanged(Boost& boost)
{
    if (boost.Config().Placement != AdPlacement::BoostSpeedUp)
        return;

    // Starts from the parameter, not from the present speed, so repeated events do not add up: 2
    // with a boost of 1.5 gives 3 each time.
    _moveSpeed = ValueOf(GameParamType::PlayerSpeed) * _boosts->GetBoostValue(GameParamType::PlayerSpeed);
    SetActive(_boostSpeedVFX, boost.IsActive());
}

void PlayerView::OnRankReady()
{
    // One call is enough to show the starting rank; later ranks arrive through OnRankIncreased.
    _rankSystem->OnInit.Remove(this, &PlayerView::OnRankReady);
    LevelChange(_rankSystem->GetCurrentRank());
}

void PlayerView::LevelChange(int level)
{
    bool applied = false;
    for (const ObjectsList& look : _visualByRanks)
    {
        // Every look up to the rank is applied in list order, not just the newest, so a later
        // entry overrides an earlier one. At rank 3, looks for 1, 2 and 5 apply the first two.
        if (look.Level > level)
            continue;

        // Hiding comes first, so an object in both lists ends up shown.
        for (SceneObject* object : look.DisableObjects)
            SetActive(object, false);
        for (SceneObject* object : look.EnableObjects)
            SetActive(object, true);
        applied = true;
    }
    if (applied && _levelUpVFX)
        _levelUpVFX->Play();
}

} // namespace cellblock
