/*
 * Adds up stretches of real time, holding finished ones in _counted and the start of the running
 * one in _playedAt.
 */
#include "game/services/publisher/WallTimer.h"

namespace cellblock
{

void WallTimer::Play()
{
    if (!_playedAt)
        _playedAt = _clock.RealTime();
}

void WallTimer::Pause()
{
    // Must come before the reset, because Seconds() needs _playedAt to include the running
    // stretch.
    _counted = Seconds();
    _playedAt.reset();
}

void WallTimer::Reset()
{
    _counted = 0;
    _playedAt.reset();
}

void WallTimer::Begin()
{
    Reset();
    Play();
}

std::int64_t WallTimer::Seconds() const
{
    // The fraction is cut off per stretch: two stretches of 2.9 s count as 4, not 5.
    return _counted + (_playedAt ? static_cast<std::int64_t>(_clock.RealTime() - *_playedAt) : 0);
}

std::int64_t WallTimer::Finish()
{
    const std::int64_t seconds = Seconds();
    Reset();
    return seconds;
}

} // namespace cellblock
