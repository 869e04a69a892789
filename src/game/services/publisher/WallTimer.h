#pragma once

#include "engine/base/Clock.h"

#include <cstdint>
#include <optional>

namespace cellblock
{

/// Counts whole real seconds while it plays.
class WallTimer
{
public:
    explicit WallTimer(const Clock& clock) : _clock(clock) {}

    void Play();
    void Pause();

    /// Stopped, at zero.
    void Reset();

    /// Playing, from zero.
    void Begin();

    /// Includes the stretch that is running.
    std::int64_t Seconds() const;

    /// Gives the count and resets.
    std::int64_t Finish();

private:
    const Clock& _clock;
    std::int64_t _counted = 0;
    std::optional<double> _playedAt;
};

} // namespace cellblock
