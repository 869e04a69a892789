#pragma once

#include <cstdint>

namespace cellblock
{

/// How the scripted player plays.
struct PlayStyle
{
    /// Also takes the rewards that cost an advertisement.
    bool WatchesAds = false;

    /// Mixes in random drags and taps.
    bool IsMonkey = false;

    /// Only collects the money and calms the angry.
    bool LeavesWorkToStaff = false;

    /// Knows the world only by what is drawn, as a person does, not by its colliders.
    bool IsSighted = false;
    std::uint64_t Seed = 1;
};

} // namespace cellblock
