/*
 * Moves a value toward its target and tells subscribers along the way. Tick passes elapsed time to
 * Change, which adds it, raises UpdatedEvent and then lets CheckProgress decide on completion. A
 * progress that is not updatable ignores Tick and advances only through direct calls to Change.
 */
#include "game/core/GameProgress.h"

#include <fmt/format.h>

namespace cellblock
{

void GameProgress::Init(const IGameProgress& owner, GameParamType type, float target, bool looped, bool updatable)
{
    _owner = &owner;
    _type = type;
    _looped = looped;
    _updatable = updatable;
    SetTarget(target);
}

std::string GameProgress::ToString() const
{
    return fmt::format("{0} / {1}", _current, _target);
}

GameProgress& GameProgress::Play()
{
    if (IsCompleted() || IsPaused())
        _state = GameProgressState::Active;
    // Raised in every state, even when the timer was already active.
    PlayEvent.Raise();
    return *this;
}

GameProgress& GameProgress::Pause()
{
    if (IsActive())
        _state = GameProgressState::Paused;
    return *this;
}

GameProgress& GameProgress::Reset()
{
    _state = GameProgressState::Active;
    _current = 0;
    // With a target of 0 this completes at once, so CompletedEvent comes before UpdatedEvent.
    CheckProgress();
    UpdatedEvent.Raise();
    return *this;
}

void GameProgress::SetTarget(float target)
{
    _current = 0;
    _target = target;
}

void GameProgress::Tick(float deltaTime)
{
    if (IsActive() && _updatable)
        Change(deltaTime);
}

void GameProgress::Change(float delta, bool checkProgress)
{
    _current += delta;
    UpdatedEvent.Raise();
    if (checkProgress)
        CheckProgress();
}

void GameProgress::Despawned()
{
    PlayEvent.Clear();
    UpdatedEvent.Clear();
    CompletedEvent.Clear();
    DespawnedEvent.Raise();
    DespawnedEvent.Clear();
}

void GameProgress::CheckProgress()
{
    if (!IsActive() || _current < _target)
        return;

    // Overshoot is dropped: with a target of 30, a looped value that reaches 30.5 goes on from 0,
    // not 0.5. Value and state are settled before the event, so handlers see the result.
    _current = _looped ? 0 : _target;
    if (!_looped)
        _state = GameProgressState::Completed;
    CompletedEvent.Raise();
}

} // namespace cellblock
