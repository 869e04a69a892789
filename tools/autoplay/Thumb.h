#pragma once

#include "engine/input/Input.h"

#include <deque>

namespace cellblock
{

class Engine;
class FloatingJoystick;
class SceneObject;

/// The scripted player's one finger, and its only way to act on the game.
class Thumb
{
public:
    Thumb(Engine& engine, const FloatingJoystick& joystick) : _engine(engine), _joystick(joystick) {}

    /// Plays one frame of a tap or a swipe; false if none is under way.
    bool ContinueGesture();

    /// Holds the joystick in a direction for this frame.
    void Steer(Vec2 direction);
    void Lift();

    /// Whether a tap on the middle of a button's object would reach the button.
    bool CanTap(const SceneObject& button) const;

    /// Does nothing, and answers false, unless it can.
    bool Tap(const SceneObject& button);

    /// Presses at one point, moves to another and stays there for some frames.
    void Swipe(Vec2 from, Vec2 to, int frames);

private:
    Engine& _engine;
    const FloatingJoystick& _joystick;
    std::deque<PointerEvent> _gesture;
    Vec2 _anchor;
    bool _isSteering = false;
};

} // namespace cellblock
