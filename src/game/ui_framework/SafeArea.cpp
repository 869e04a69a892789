/*
 * Turns the safe area of the screen into anchors for the rectangle on its own object. Construct
 * looks that rectangle up and, if it is there, has Refresh run with each OnLayout event.
 */
#include "game/ui_framework/SafeArea.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

Rect SafeArea::GetSafeArea() const
{
    return GetEngine().GetScreen().SafeArea();
}

void SafeArea::ApplySafeArea(Rect area)
{
    const Vec2 screen = GetEngine().GetScreen().Size;
    const Vec2 min = area.Min / screen;
    const Vec2 max = area.Max() / screen;
    if (_panel)
    {
        // A side moves in only if both its axis and its own flag are set. On a screen 2000 high,
        // an area from 100 to 1900 gives 0.05 and 0.95; a side not chosen stays at 0 or 1.
        _panel->SetAnchors({_x && _left ? min.x : 0, _y && _bottom ? min.y : 0},
                           {_x && _right ? max.x : 1, _y && _top ? max.y : 1});
    }
}

void SafeArea::Describe(Fields& fields)
{
    fields.Optional("_x", _x);
    fields.Optional("_y", _y);
    fields.Optional("_left", _left);
    fields.Optional("_right", _right);
    fields.Optional("_bottom", _bottom);
    fields.Optional("_top", _top);
}

void SafeArea::Construct()
{
    _panel = Object().GetComponent<RectTransform>();
    if (_panel)
        GetEngine().GetUi().OnLayout.Add(this, &SafeArea::Refresh);
    else
        GetLog().Error("The safe area cannot be applied, there is no RectTransform on " + Object().Name);
}

void SafeArea::Refresh()
{
    // An area without width or height would squeeze the rectangle to nothing, so the last anchors
    // stay.
    if (const Rect area = GetSafeArea(); IsActiveAndEnabled() && area.Size.x > 0 && area.Size.y > 0)
        ApplySafeArea(area);
}

} // namespace cellblock
