/*
 * Reads pointer and joystick in each tick and passes the player one walking direction. Blocked
 * input ends the tick at once, and a covering window also stops a player who is walking. Otherwise
 * the pointer is read first, so that a press counts in the same frame.
 */
#include "game/units/player/PlayerInputSystem.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/SceneData.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/player/PlayerView.h"
#include "game/windows/swat/SwatWindow.h"

namespace cellblock
{

bool PlayerInputSystem::IsCovered()
{
    if (!_windows->IsWindowOpened())
        return false;

    // Looked up when a window is first found open, then kept. While the lookup yields null, the
    // open window counts as covering.
    if (!_swatWindow)
        _swatWindow = _windows->GetWindow<SwatWindow>();
    return !_swatWindow || _swatWindow->IsClosed();
}

void PlayerInputSystem::InputOff()
{
    // Ends the press here, since Tick reads no release while input is blocked.
    PointerUp();
    _player->Stop();
    ShowJoystick(false);
    _blockInput = true;
}

void PlayerInputSystem::InputOn()
{
    ShowJoystick(true);
    _blockInput = false;
}

void PlayerInputSystem::PointerDown()
{
    _pressed = true;
    PointDown.Raise();
}

void PlayerInputSystem::PointerUp()
{
    _pressed = false;
    PointUp.Raise();
}

void PlayerInputSystem::Tick(float)
{
    if (_blockInput)
        return;

    if (IsCovered())
    {
        if (_player->State() == UnitState::Moving)
        {
            _player->Stop();
            // Without this he would walk on when the window closes; now it takes a new press.
            _pressed = false;
        }
        return;
    }

    CheckPointer();
    const FloatingJoystick* joystick = _sceneData->Joystick();
    const Vec2 direction = _pressed && joystick ? joystick->Direction() : Vec2();
    // A zero vector cannot be normalized. Other pushes get length 1, so (0.3, 0.4) walks as fast
    // as (0.6, 0.8).
    _player->MoveUnit(IsZero(direction) ? Vec2() : glm::normalize(direction));
}

void PlayerInputSystem::CheckPointer()
{
    const Input& input = GetEngine().GetInput();
    if (input.WasPointerPressed())
        PointerDown();
    if (input.WasPointerReleased())
        PointerUp();
}

void PlayerInputSystem::ShowJoystick(bool shown)
{
    if (FloatingJoystick* joystick = _sceneData->Joystick())
    {
        joystick->HideBackground();
        SetActive(joystick, shown);
    }
}

} // namespace cellblock
