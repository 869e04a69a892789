#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseView.h"
#include "game/core/GameParam.h"
#include "game/core/GameProgress.h"
#include "game/units/base/EmotionState.h"
#include "game/units/base/UnitState.h"

namespace cellblock
{

class Animator;
class Bubble;
class GameParamFactory;
class GameProgressFactory;
class IAIUnitPoint;
class NavMeshAgent;
class PointStorageView;
struct BalanceConfig;
struct UnitConfig;

enum class AnimationFloat
{
    MoveSpeed,

    /// 0 for empty hands, 1 for carrying, 2 for the player's stick hit.
    Hand,

    /// Addresses nothing.
    StickHit,
};

/// The base of every figure that walks: its parameters, its state and the animation that goes with it.
class BaseUnitView : public BaseView, public IGameParam, public IGameProgress
{
public:
    /// The animator layer that holds the arms while something is carried, or the hands are cuffed.
    static constexpr int CARRY_LAYER = 1;

    /// The unit has left its place in a register's queue.
    Event<BaseUnitView&> OnReplace;

    UnitState State() const { return _state; }
    EmotionState EmojiState() const { return _emojiState; }

    /// The balance row of its kind; null for a unit that has none.
    const UnitConfig* GetUnitConfig() const { return _unitConfig; }

    /// Null for a unit that is handed nothing.
    PointStorageView* Storage() const { return _storage; }

    void Init() override;
    virtual void Tick(float) {}
    virtual void MoveTo(IAIUnitPoint&) {}

    /// `value` is the animator's "Speed" when idle or walking. An unchanged state leaves the animator alone.
    virtual void SetState(UnitState state, float value = 0);
    void SetEmojiState(EmotionState state, Bubble* bubble = nullptr);

    void SetAnimatorFloat(AnimationFloat type, float value);
    float GetAnimatorFloat(AnimationFloat type) const;
    Tween SmoothSetAnimatorFloat(AnimationFloat type, float value, float time);
    void SetLayerWeight(int layer, float weight);
    void SetLayerWeight(int layer, float weight, float time);
    float GetLayerWeight(int layer) const;

    /// Whether the figure shows through what stands between it and the camera, as the player and those he leads do.
    void ShowThrough(SeenThrough through);

    void Describe(Fields& fields) override;

protected:
    /// A parameter that exists already keeps its value.
    void CreateParameters(bool saved = true);

    /// The value of its Speed parameter; 0 without one.
    float BaseSpeed() const;

    /// Turns towards the next corner of the agent's path.
    void AgentExtraRotation(NavMeshAgent& agent, float speed, float deltaTime);

    /// The agent on the unit's own object, which the content must provide.
    NavMeshAgent* RequireAgent(const Fields& fields) const;

    Inject<BalanceConfig> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    const UnitConfig* _unitConfig = nullptr;

private:
    PointStorageView* _storage = nullptr;
    Animator* _animator = nullptr;
    GameParam* _speed = nullptr;
    UnitState _state = UnitState::Idle;
    EmotionState _emojiState = EmotionState::None;
};

} // namespace cellblock
