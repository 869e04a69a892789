/*
 * Settles the default rectangle at Init, which has to run before Choose is used without one, and
 * plays one tween at a time.
 */
#include "game/ui_framework/BaseUIAnimation.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

void BaseUIAnimation::Init()
{
    _cacheRect = _target ? _target : &UiRect();
}

void BaseUIAnimation::Describe(Fields& fields)
{
    fields.Optional("_target", _target);
    fields.Optional("DurationShow", DurationShow);
    fields.Optional("DurationHide", DurationHide);
    fields.Optional("CurveShow", CurveShow);
    fields.Optional("CurveHide", CurveHide);
}

void BaseUIAnimation::Play(Tween tween, const AnimationCurve& curve, Action completed)
{
    // Killing the old tween keeps its completion from arriving after the new animation has begun.
    _tween.Kill();
    _tween = tween.SetEase(curve).SetClock(TweenClock::Unscaled).OnComplete(std::move(completed));
}

} // namespace cellblock
