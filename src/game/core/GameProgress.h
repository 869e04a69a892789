#pragma once

#include "engine/base/Event.h"
#include "game/core/GameParamType.h"

#include <string>

namespace cellblock
{

/// Marks the owners of timers.
class IGameProgress
{
public:
    virtual ~IGameProgress() = default;
};

enum class GameProgressState
{
    None,
    Active,
    Completed,
    Paused,
};

/// A timer or a counted progress: a value that runs from 0 to a target. A looped one then starts again from exactly 0;
/// any other rests at its target.
class GameProgress
{
public:
    Event<> PlayEvent;
    Event<> UpdatedEvent;
    Event<> CompletedEvent;
    Event<> DespawnedEvent;

    /// Only an updatable one advances with the game's time. The state stays as it is.
    void Init(const IGameProgress& owner, GameParamType type, float target, bool looped, bool updatable);

    const IGameProgress* Owner() const { return _owner; }
    GameParamType Type() const { return _type; }
    bool IsActive() const { return _state == GameProgressState::Active; }
    bool IsCompleted() const { return _state == GameProgressState::Completed; }
    bool IsPaused() const { return _state == GameProgressState::Paused; }
    float CurrentValue() const { return _current; }
    float TargetValue() const { return _target; }
    float LeftValue() const { return _target - _current; }
    float ProgressValue() const { return _current == 0 ? 0 : _current / _target; }
    std::string ToString() const;

    /// Goes on from the current value, so a completed timer completes again at its next tick.
    GameProgress& Play();
    GameProgress& Pause();

    /// Runs again from 0.
    GameProgress& Reset();

    void SetState(GameProgressState state) { _state = state; }

    /// Also goes back to 0. The state stays, and nothing is raised.
    void SetTarget(float target);

    void Tick(float deltaTime);
    void Change(float delta, bool checkProgress = true);

    /// Tells the subscribers that the timer is gone, and drops them.
    void Despawned();

private:
    void CheckProgress();

    const IGameProgress* _owner = nullptr;
    GameProgressState _state = GameProgressState::Active;
    GameParamType _type = GameParamType::None;
    float _target = 0;
    float _current = 0;
    bool _looped = false;
    bool _updatable = false;
};

} // namespace cellblock
