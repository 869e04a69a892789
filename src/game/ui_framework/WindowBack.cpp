/*
 * Forwards a tap on the backdrop to the window's close button while that button is active in the
 * hierarchy. Describe must run before Init, because it finds the button that Init sets up.
 */
#include "game/ui_framework/WindowBack.h"

#include "engine/scene/References.h"
#include "game/ui_framework/CloseWindowButton.h"

namespace cellblock
{

void WindowBack::Init(CloseWindowButton& closeButton)
{
    _button->SetCallback({this, &WindowBack::OnPressedClose});
    _closeWindowButton = &closeButton;
}

void WindowBack::Describe(Fields& fields)
{
    _button = Object().GetComponent<BaseButton>();
    fields.Check(_button != nullptr, "BaseButton", "is missing from the object");
}

void WindowBack::OnPressedClose()
{
    if (_closeWindowButton->Object().IsActiveInHierarchy())
        _closeWindowButton->OnClick();
}

} // namespace cellblock
