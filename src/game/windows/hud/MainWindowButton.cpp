/*
 * Hooks a HUD element's button to its press handler, which opens the skills window if the
 * element's type is SkillsButton.
 */
#include "game/windows/hud/MainWindowButton.h"

#include "engine/scene/References.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/skills/SkillsWindow.h"

namespace cellblock
{

void MainWindowButton::Init(WindowsSystem& windows)
{
    // The button is an optional field; an element without one skips the callback.
    if (_button)
        _button->SetCallback({this, &MainWindowButton::OnPressedButton});
    BaseGamePlayElement::Init(windows);
}

void MainWindowButton::Describe(Fields& fields)
{
    BaseGamePlayElement::Describe(fields);
    fields.Optional("_button", _button);
}

void MainWindowButton::OnPressedButton()
{
    if (Type() == GamePlayElement::SkillsButton)
        Windows().OpenWindow<SkillsWindow>();
}

} // namespace cellblock
