/*
 * Scales the panel that Choose picks, by default from 0.5 to 1 on opening and towards 0.7 on
 * closing, with the times and curves of the base class.
 */
#include "game/ui_framework/ScaleGuiAnim.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

ScaleGuiAnim& ScaleGuiAnim::CopyFrom(const ScaleGuiAnim* source)
{
    if (source)
    {
        // A setting added to the class has to be copied here too, or the copy would keep its own
        // value.
        DurationShow = source->DurationShow;
        DurationHide = source->DurationHide;
        CurveShow = source->CurveShow;
        CurveHide = source->CurveHide;
        _showStartScale = source->_showStartScale;
        _hideEndScale = source->_hideEndScale;
    }
    return *this;
}

void ScaleGuiAnim::PlayOpenAnimation(RectTransform* rect, Action completed)
{
    SceneObject& panel = Choose(rect).Object();
    // Set at once, as an earlier close leaves the panel at its end scale.
    panel.SetLocalScale(Vec3(_showStartScale));
    Play(Tweens().Scale(panel, Vec3(1), DurationShow), CurveShow, std::move(completed));
}

void ScaleGuiAnim::PlayCloseAnimation(RectTransform* rect, Action completed)
{
    // No start scale is set, so a close goes on from the size reached so far.
    Play(Tweens().Scale(Choose(rect).Object(), Vec3(_hideEndScale), DurationHide), CurveHide, std::move(completed));
}

void ScaleGuiAnim::Describe(Fields& fields)
{
    BaseUIAnimation::Describe(fields);
    fields.Optional("_showStartScale", _showStartScale);
    fields.Optional("_hideEndScale", _hideEndScale);
}

} // namespace cellblock
