/*
 * Evaluates the eases and the curves through keys. Only the In form of each family has a formula;
 * Evaluate gets Out by mirroring it and InOut by joining two halves. A curve is a cubic between
 * neighbouring keys and stays level outside them.
 */
#include "engine/tween/Ease.h"

#include "engine/data/Fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cellblock
{

namespace
{

constexpr float PI = std::numbers::pi_v<float>;

float BounceOut(float t)
{
    // Each arc meets 1 where it joins the next. As 7.5625 is 2.75 squared, the second, 0.5 / 2.75
    // to either side of its middle, rises by 0.25 from 0.75 to 1.
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f)
        return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease ease, float t)
{
    constexpr float OVERSHOOT = 1.70158f;
    switch (ease)
    {
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        // Gives about 0.001 at 0, not 0, which is why Evaluate answers the ends itself.
        return std::exp2(10 * t - 10);
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3);
    case Ease::InBack:
        return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
    default:
        return 1 - BounceOut(1 - t);
    }
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return std::clamp(t, 0.0f, 1.0f);

    // Relies on the order of the enum. OutQuad is 5, so form is 1 and in is 4, InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return EaseIn(in, t);
    if (form == 1)
        return 1 - EaseIn(in, 1 - t);
    return t < 0.5f ? EaseIn(in, 2 * t) / 2 : 1 - EaseIn(in, 2 - 2 * t) / 2;
}

void AnimationCurve::Key::Describe(Fields& fields)
{
    fields.Required("time", Time);
    fields.Required("value", Value);
    fields.Optional("slope", Slope);
}

void AnimationCurve::Describe(Fields& fields)
{
    fields.Required("keys", Keys);
    fields.Check(!Keys.empty() && std::ranges::is_sorted(Keys, {}, &Key::Time), "keys", "must rise in time");
}

float AnimationCurve::Evaluate(float time) const
{
    // The key found is later than time and the one before it is not, so span is above zero even
    // where two keys share a time.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return Keys.front().Value;
    if (next == Keys.end())
        return Keys.back().Value;

    const Key& from = *(next - 1);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // Adds the slopes and vanishes at both keys. With slopes of 1 from (0, 0) to (1, 1), a t of
    // 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = t * (1 - t) * span * ((1 - t) * from.Slope - t * next->Slope);
    return glm::mix(from.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

} // namespace cellblock
