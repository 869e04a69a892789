/*
 * Keeps a canvas listed with the UI system and fitted to the screen as its space, parent and
 * enabled state change. Construct settles whether it covers the screen, and FitScreen relies on
 * that from then on.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

void Canvas::SetSpace(CanvasSpace space)
{
    _space = space;
    Relist();
}

void Canvas::FitScreen()
{
    const Vec2 screen = GetEngine().GetScreen().Size;
    // The smaller ratio keeps the whole reference area visible: a screen of 2160 by 4800 gives 2
    // and 2.5, so the scale is 2 and the size 1080 by 2400.
    const float scale = std::min(screen.x / REFERENCE_SIZE.x, screen.y / REFERENCE_SIZE.y);
    if (!_coversScreen || scale <= 0)
        return;

    _rect->SetSize(screen / scale);
    Object().SetLocalScale(Vec3(scale));
    // The position is that of the pivot, so this puts the lower left corner at the origin.
    Object().SetPosition({screen * _rect->Pivot(), 0});
}

void Canvas::Describe(Fields& fields)
{
    fields.Optional("space", _space);
    fields.Optional("order", _order);
    fields.Optional("billboard", _billboard);
    fields.Optional("upright", _upright);
    _rect = Object().GetComponent<RectTransform>();
    fields.Check(_rect || _space != CanvasSpace::Screen, "space", "a screen canvas needs a RectTransform");
}

void Canvas::Construct()
{
    // A canvas that starts inactive is fitted all the same, so that its elements have their places.
    _coversScreen =
        _space == CanvasSpace::Screen && IsZero(_rect->Size()) && !Object().Parent()->GetComponentInParent<Canvas>();
    FitScreen();
}

void Canvas::OnEnable()
{
    Relist();
    FitScreen();
}

void Canvas::OnDisable()
{
    Relist();
}

void Canvas::Relist()
{
    UiSystem& ui = GetEngine().GetUi();
    // Removed first, so that a canvas already listed is not added twice.
    ui.Remove(*this);
    _outer = Object().Parent()->GetComponentInParent<Canvas>();
    if (IsActiveAndEnabled())
        ui.Add(*this);
}

} // namespace cellblock
