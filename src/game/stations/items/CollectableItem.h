#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseView.h"
#include "game/core/GameParamType.h"
#include "game/ui_framework/ItemConfig.h"

#include <utility>

namespace cellblock
{

class IStorage;
class PlayerView;
class VisualView;

/// The motion that an item plays.
enum class ItemBehaviorType
{
    None,
    Jump,
    LocalMove,
    Move,
    MoveJump,
    Scale,
};

/// The state of an item's follow motion.
enum class ItemState
{
    None,
    Move,
    Stop,
};

/// A pooled resource or money piece, which knows the storage that holds it.
class CollectableItem final : public BaseView
{
public:
    /// The player's collect trigger touched it.
    Event<CollectableItem&> OnCollected;

    /// A motion ended; the flag says whether the item is to be despawned now.
    Event<CollectableItem&, bool> OnMoved;
    Event<CollectableItem&> OnStop;
    Event<CollectableItem&> OnAutoDestroy;

    void Reinitialize(IStorage& parent, ItemBehaviorType behavior, GameParamType type);

    /// Ends its motions and drops its subscribers, before it goes back to the pool.
    void Release();

    IStorage* Parent() const { return _parent; }
    GameParamType Type() const { return _type; }
    bool IsMoney() const { return _type == GameParamType::Soft; }
    const ItemConfig& GetItemConfig() const { return *_currentItemConfig; }

    /// Its own, which the looks that bring one of their own replace.
    const ItemConfig& OwnItemConfig() const { return _itemConfig; }
    const VisualView& Looks() const { return *_viewConfig; }
    bool IsMoving() const { return _move; }
    bool BlockDetect() const { return _blockDetect; }
    int Reward() const { return _reward; }

    /// How fast it flies to where it is going.
    float Speed() const { return _speed; }

    /// Its height in a stack.
    float YScale() const { return _yScale; }

    /// Where it will rest after its move.
    Vec3 FuturePosition() const { return _futurePosition; }
    void SetFuturePosition(Vec3 position) { _futurePosition = position; }

    /// Puts it at rest at a place in its container.
    void PlaceAt(Vec3 localPosition);

    void SetItemParent(IStorage& parent);
    void PlayBehavior(ItemBehaviorType behavior, Vec3 position, float delay);
    void SetTransition(IStorage* from, IStorage* to) { _transition = {from, to}; }
    std::pair<IStorage*, IStorage*> GetTransition() const { return _transition; }
    void IncreaseReward(int value);
    void ClearReward() { _reward = 0; }
    void SetDespawn(bool despawn) { _despawnOnMoveEnd = despawn; }
    void EnableCollider(bool enabled);

    /// Starts the follow motion, which Tick advances.
    void MoveTo(Vec3 position);
    void Tick(float deltaTime);

    /// Fades out, then raises OnAutoDestroy.
    void AutoDestroy();

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowLook(GameParamType type);
    Tween Drop();
    Tween JumpTo(Vec3 position, float delay);
    void OnMotionEnd();

    VisualView* _viewConfig = nullptr;
    ItemConfig _itemConfig;
    Collider* _boxCollider = nullptr;
    float _speed = 1;
    Inject<PlayerView> _player{this};

    IStorage* _parent = nullptr;
    GameParamType _type = GameParamType::None;
    const ItemConfig* _currentItemConfig = &_itemConfig;
    float _yScale = 0;
    int _reward = 1;
    bool _blockDetect = false;

    ItemBehaviorType _currentBehavior = ItemBehaviorType::None;
    Tween _sequence;
    Tween _fade;
    std::pair<IStorage*, IStorage*> _transition;
    Vec3 _futurePosition;
    bool _despawnOnMoveEnd = false;
    bool _move = false;

    ItemState _state = ItemState::None;
    Vec3 _targetPosition;
};

} // namespace cellblock
