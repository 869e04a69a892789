#pragma once

#include "engine/tween/Tween.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

/// How a window comes and goes. It runs on unscaled time.
class BaseUIAnimation : public BaseUIView
{
public:
    float DurationShow = 0.3f;
    float DurationHide = 0.1f;
    AnimationCurve CurveShow;
    AnimationCurve CurveHide;

    virtual void Init();

    /// Without a rectangle it animates its own target.
    virtual void PlayOpenAnimation(RectTransform* rect, Action completed) = 0;
    virtual void PlayCloseAnimation(RectTransform* rect, Action completed) = 0;

    void Describe(Fields& fields) override;

protected:
    RectTransform& Choose(RectTransform* rect) const { return rect ? *rect : *_cacheRect; }

    /// Runs the tween in the place of the one before, which never completes.
    void Play(Tween tween, const AnimationCurve& curve, Action completed);

private:
    RectTransform* _target = nullptr;
    RectTransform* _cacheRect = nullptr;
    Tween _tween;
};

} // namespace cellblock
