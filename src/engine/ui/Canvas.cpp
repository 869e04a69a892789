#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

void Canvas::FitScreen()
{
    const Vec2 screen = GetEngine().GetScreen().Size;
    const float scale = std::min(screen.x / REFERENCE_SIZE.x, screen.y / REFERENCE_SIZE.y);
    if (_space != CanvasSpace::Screen || scale <= 0)
        return;

    _rect->SetSize(screen / scale);
    Object().SetLocalScale(Vec3(scale));
    Object().SetPosition({screen * _rect->Pivot(), 0});
}

void Canvas::Describe(Fields& fields)
{
    fields.Optional("space", _space);
    fields.Optional("order", _order);
    fields.Optional("billboard", _billboard);
    _rect = Object().GetComponent<RectTransform>();
    fields.Check(_rect || _space != CanvasSpace::Screen, "space", "a screen canvas needs a RectTransform");
}

void Canvas::OnEnable()
{
    FitScreen();
    GetEngine().GetUi().Add(*this);
}

void Canvas::OnDisable()
{
    GetEngine().GetUi().Remove(*this);
}

} // namespace cellblock
