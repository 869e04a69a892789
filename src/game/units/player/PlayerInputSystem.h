#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"
#include "game/core/ITickableSystem.h"

namespace cellblock
{

class BaseWindow;
class PlayerView;
class SceneData;
class WindowsSystem;

/// Turns the joystick into the player's walk, except while a window covers the game or input is switched off.
class PlayerInputSystem final : public Injectable, public ITickableSystem
{
public:
    Event<> PointDown;
    Event<> PointUp;

    using Injectable::Injectable;

    bool IsPressed() const { return _pressed; }
    bool IsBlocked() const { return _blockInput; }

    /// Whether a window keeps the player from walking. The SWAT window does not.
    bool IsCovered();

    void InputOff();

    /// A press that was held meanwhile does not count.
    void InputOn();
    void PointerDown();
    void PointerUp();
    void Tick(float deltaTime) override;

private:
    void CheckPointer();
    void ShowJoystick(bool shown);

    Inject<WindowsSystem> _windows{this};
    Inject<PlayerView> _player{this};
    Inject<SceneData> _sceneData{this};
    BaseWindow* _swatWindow = nullptr;
    bool _pressed = false;
    bool _blockInput = false;
};

} // namespace cellblock
