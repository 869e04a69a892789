#include "engine/input/Input.h"

#include <algorithm>

namespace cellblock
{

Rect Screen::SafeArea() const
{
    const Vec2 lowerLeft{Insets.x, Insets.y};
    return {lowerLeft, Size - lowerLeft - Vec2(Insets.z, Insets.w)};
}

void Input::BeginFrame()
{
    _keys.swap(_postedKeys);
    _postedKeys.clear();

    // A press that follows a release waits for the next frame: within one frame the game takes the press first, and
    // would believe the pointer up while it is held.
    auto end = std::ranges::find(_postedPointer, PointerPhase::Up, &PointerEvent::Phase);
    end = std::ranges::find(end, _postedPointer.end(), PointerPhase::Down, &PointerEvent::Phase);
    _pointerEvents.assign(_postedPointer.begin(), end);
    _postedPointer.erase(_postedPointer.begin(), end);

    for (const PointerEvent& event : _pointerEvents)
    {
        _pointerPosition = event.Position;
        if (event.Phase != PointerPhase::Move)
            _pointerHeld = event.Phase == PointerPhase::Down;
    }
}

void Input::EndFirstStep()
{
    _pointerEvents.clear();
    _keys.clear();
}

bool Input::WasPointerPressed() const
{
    return std::ranges::count(_pointerEvents, PointerPhase::Down, &PointerEvent::Phase) > 0;
}

bool Input::WasPointerReleased() const
{
    return std::ranges::count(_pointerEvents, PointerPhase::Up, &PointerEvent::Phase) > 0;
}

bool Input::WasKeyPressed(std::string_view key) const
{
    return std::ranges::find(_keys, key) != _keys.end();
}

} // namespace cellblock
