/*
 * Keeps the target it follows apart from the last one it was shown, so that Hide can stop the
 * following and ShowLastTarget can resume it with the same offset.
 */
#include "game/ui_framework/GuideArrow.h"

#include "engine/scene/SceneObject.h"

namespace cellblock
{

void GuideArrow::Show(const SceneObject& target, Vec3 offset)
{
    _lastTarget = &target;
    _offset = offset;
    ShowLastTarget();
}

void GuideArrow::ShowLastTarget()
{
    if (!_lastTarget)
        return;

    SetVisible(true);
    _target = _lastTarget;
    _state = ArrowState::Show;
}

void GuideArrow::Hide(bool nullLastTarget)
{
    SetVisible(false);
    _target = nullptr;
    _state = ArrowState::Hide;
    // Otherwise the pointer is kept for ShowLastTarget, and the target has to stay alive until
    // then.
    if (nullLastTarget)
        _lastTarget = nullptr;
}

void GuideArrow::Clear()
{
    _target = nullptr;
    _lastTarget = nullptr;
}

void GuideArrow::Tick(float)
{
    if (_target)
        Follow(_target->Position() + _offset);
}

} // namespace cellblock
