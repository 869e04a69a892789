#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"
#include "game/core/balance/BoostConfig.h"

#include <memory>

namespace cellblock
{

class GameFlags;
struct BalanceConfig;

/// A multiplier that waits, is offered, runs for a while and waits again. A handler of its events may drop it from the
/// boost system, so whoever keeps one holds it by `shared_from_this()`.
class Boost final : public Injectable, public std::enable_shared_from_this<Boost>
{
public:
    enum class BoostState
    {
        None,
        Wait,
        Ready,
        Active,

        /// Its time has just run out.
        Paused,
    };

    Event<Boost&> UpdateEvent;
    Event<Boost&> ReadyEvent;
    Event<Boost&> FinishedEvent;
    Event<Boost&> TimeoutEvent;

    Boost(const BoostConfig& config, Container& container);

    const BoostConfig& Config() const { return _config; }
    BoostState State() const { return _state; }
    bool IsActive() const { return _state == BoostState::Active; }
    bool IsReady() const { return _state == BoostState::Ready; }
    bool IsFinished() const { return _state == BoostState::Paused; }
    float LeftDuration() const { return _leftDuration; }

    /// Seconds until it is offered.
    float RepeatTime() const { return _repeatTime; }

    /// How often it was played.
    int Counter() const { return _counter; }

    /// The multiplier, whatever the state.
    float GetBoostValue() const { return _config.K; }

    void Play();
    void Stop();
    void Update(float deltaTime);
    void SetReady();

    /// The offer was shown and not taken.
    void Hide();
    void SetParams(BoostState state, float leftDuration, int counter);

private:
    bool UsesOwnTimes() const;
    void Raise(const Event<Boost&>& event);

    Inject<GameFlags> _flags{this};
    Inject<BalanceConfig> _balance{this};

    const BoostConfig& _config;
    BoostState _state = BoostState::Wait;
    float _leftDuration = 0;
    float _repeatTime = 0;
    int _counter = 0;
};

} // namespace cellblock
