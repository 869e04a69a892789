#pragma once

#include <vector>

namespace cellblock
{

class Fields;

/// The standard eases. Each family stands as In, Out, InOut.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps 0 to exactly 0 and 1 to exactly 1.
float Evaluate(Ease ease, float t);

/// A smooth curve through keys with given slopes. A new one eases in and out from (0, 0) to (1, 1).
struct AnimationCurve
{
    struct Key
    {
        float Time = 0;
        float Value = 0;
        float Slope = 0;

        void Describe(Fields& fields);
    };

    std::vector<Key> Keys{{0, 0, 0}, {1, 1, 0}};

    void Describe(Fields& fields);
    float Evaluate(float time) const;
};

} // namespace cellblock
