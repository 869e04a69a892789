/*
 * Runs the life of one boost as a state machine: Wait counts down to Ready, Play makes it Active,
 * and Update moves it to Paused when its time is up. Stop, called from outside, then sends it back
 * to Wait. Events report the steps, and their handlers may release the boost, so the code holds a
 * shared pointer to itself around them.
 */
#include "game/progression/Boost.h"

#include "game/core/GameFlags.h"
#include "game/core/balance/BalanceConfig.h"

namespace cellblock
{

namespace
{

/// Seconds that every boost lasts until the player has had a free one.
constexpr float FIRST_DURATION = 30;

} // namespace

// The warden's boost waits its own FirstDelay even without the flag, but only this once: Stop
// makes no such exception.
Boost::Boost(const BoostConfig& config, Container& container) : Injectable(container), _config(config)
{
    const bool isWarden = config.Placement == AdPlacement::BoostWardenPoliceman;
    _repeatTime = UsesOwnTimes() || isWarden ? config.FirstDelay : _balance->DelayBetweenOffers;
}

void Boost::Play()
{
    _state = BoostState::Active;
    // A boost with no duration becomes active without a countdown and is not counted as played;
    // Update leaves it running until Stop or SetParams changes its state.
    if (_config.Duration > 0)
    {
        _leftDuration = UsesOwnTimes() ? _config.Duration : FIRST_DURATION;
        ++_counter;
    }
    Raise(UpdateEvent);
}

void Boost::Stop()
{
    _state = BoostState::Wait;
    _leftDuration = 0;
    _repeatTime = UsesOwnTimes() ? _config.RepeatInterval : _balance->DelayBetweenOffers;
    Raise(UpdateEvent);
}

void Boost::Update(float deltaTime)
{
    // A handler may drop the last outside pointer, and the members below are still used after the
    // events.
    const auto held = shared_from_this();
    if (_state == BoostState::Wait)
    {
        _repeatTime -= deltaTime;
        if (_repeatTime < 0)
            SetReady();
    }
    // Tests the state afresh, so a boost that a ReadyEvent handler has just played loses this same
    // deltaTime from its duration.
    if (!IsActive() || _config.Duration <= 0)
        return;

    _leftDuration -= deltaTime;
    Raise(UpdateEvent);
    if (_leftDuration <= 0)
    {
        _state = BoostState::Paused;
        _leftDuration = 0;
        Raise(FinishedEvent);
    }
}

void Boost::SetReady()
{
    _state = BoostState::Ready;
    Raise(ReadyEvent);
}

void Boost::Hide()
{
    const auto held = shared_from_this();
    Stop();
    Raise(TimeoutEvent);
}

// Sets the state without raising an event, and leaves the wait time as it is.
void Boost::SetParams(BoostState state, float leftDuration, int counter)
{
    _state = state;
    _leftDuration = leftDuration;
    _counter = counter;
}

// Asked anew at each start and stop, so setting the flag affects the next countdown, not the one
// in progress.
bool Boost::UsesOwnTimes() const
{
    return _flags->Has(GameFlag::FreeBoost);
}

void Boost::Raise(const Event<Boost&>& event)
{
    // The temporary pointer keeps the boost alive until Raise returns. It requires that a
    // shared_ptr already owns the boost, so events cannot be raised from the constructor.
    event.Raise(*shared_from_this());
}

} // namespace cellblock
