/*
 * Posts pointer events to the game's input in two ways: Steer and Lift post at once, while Swipe,
 * and Tap through it, only queue a gesture that ContinueGesture plays at one event a call. The
 * caller should steer only once that returns false, or the two would mix.
 */
#include "autoplay/Thumb.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

namespace
{

// As fractions of the screen.
constexpr Vec2 JOYSTICK_SPOT{0.5f, 0.2f};
constexpr float JOYSTICK_PULL = 0.12f;

Vec2 CenterOf(const SceneObject& object)
{
    return object.GetComponent<RectTransform>()->WorldCenter();
}

} // namespace

bool Thumb::ContinueGesture()
{
    if (_gesture.empty())
        return false;

    _engine.GetInput().Post(_gesture.front());
    _gesture.pop_front();
    return true;
}

void Thumb::Steer(Vec2 direction)
{
    // The game puts the joystick to rest when it takes the input away, and then it wants a new press.
    if (_isSteering && IsZero(_joystick.Direction()))
    {
        Lift();
        return;
    }

    const Vec2 screen = _engine.GetScreen().Size;
    if (!_isSteering)
    {
        _anchor = screen * JOYSTICK_SPOT;
        // If something else lies over the joystick, nothing is pressed and the next call tries
        // again.
        if (_engine.GetUi().HitTest(_anchor) != &_joystick)
            return;

        _engine.GetInput().Post({PointerPhase::Down, _anchor});
        _isSteering = true;
    }
    // The width scales both axes, so the pull is equally long every way: 120 on a screen 1000 wide
    // for a direction of length 1.
    _engine.GetInput().Post({PointerPhase::Move, _anchor + direction * (screen.x * JOYSTICK_PULL)});
}

void Thumb::Lift()
{
    if (std::exchange(_isSteering, false))
        _engine.GetInput().Post({PointerPhase::Up, _anchor});
}

bool Thumb::CanTap(const SceneObject& button) const
{
    if (!button.IsActiveInHierarchy() || !Rect{{}, _engine.GetScreen().Size}.Contains(CenterOf(button)))
        return false;

    const auto* hit = dynamic_cast<const Button*>(_engine.GetUi().HitTest(CenterOf(button)));
    return hit && hit->Interactable && hit->Object().IsUnder(button);
}

bool Thumb::Tap(const SceneObject& button)
{
    if (!CanTap(button))
        return false;

    Swipe(CenterOf(button), CenterOf(button), 0);
    return true;
}

void Thumb::Swipe(Vec2 from, Vec2 to, int frames)
{
    // Goes out ahead of the queue, so the joystick is released before the new press.
    Lift();
    _gesture.push_back({PointerPhase::Down, from});
    _gesture.insert(_gesture.end(), frames, {PointerPhase::Move, to});
    _gesture.push_back({PointerPhase::Up, to});
}

} // namespace cellblock
