/*
 * Builds floats and weighted picks on the engine's integer draw, so all of them advance the same
 * source.
 */
#include "game/core/Random.h"

#include "engine/Engine.h"

#include <limits>
#include <numeric>

namespace cellblock
{

float Random::Value()
{
    // The largest draws round up to 2^31 as floats, which is how 1 can come out.
    return static_cast<float>(Range(0, std::numeric_limits<int>::max())) * 0x1p-31f;
}

float Random::Range(float min, float max)
{
    return (max - min) * Value() + min;
}

int Random::Range(int min, int max)
{
    return GetEngine().GetRandom().Range(min, max);
}

int Random::GetRandomItemIndex(std::span<const float> weights)
{
    if (weights.empty())
        return -1;

    const float roll = Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    const int last = static_cast<int>(weights.size()) - 1;
    float passed = 0;
    for (int i = 0; i < last; ++i)
    {
        if (weights[i] >= roll - passed)
            return i;
        passed += weights[i];
    }
    // With weights 1 and 3, a roll of 2.5 ends here.
    return last;
}

} // namespace cellblock
