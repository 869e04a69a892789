#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

enum class PointerPhase
{
    Down,
    Move,
    Up,
};

/// One thing the finger or the mouse did, in screen pixels from the lower left corner.
struct PointerEvent
{
    PointerPhase Phase = PointerPhase::Move;
    Vec2 Position;
};

/// The surface the game is shown on, in pixels.
struct Screen
{
    Vec2 Size{540, 1170};

    /// How far notches and round corners reach in from the left, bottom, right and top.
    Vec4 Insets;

    Rect SafeArea() const;
};

/// The pointer and the keys. The host posts what happens; the game sees it from the next frame on.
class Input
{
public:
    void Post(const PointerEvent& event) { _postedPointer.push_back(event); }

    /// Keys go by the names on their caps: "A", "1", "Space", "F1".
    void PostKeyDown(std::string key) { _postedKeys.push_back(std::move(key)); }

    void BeginFrame();

    /// A frame's presses, releases and keys are seen by its first step; the later steps see only what is held.
    void EndFirstStep();

    /// This frame's events, in order.
    const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    bool IsPointerHeld() const { return _pointerHeld; }
    bool WasPointerPressed() const;
    bool WasPointerReleased() const;
    bool WasKeyPressed(std::string_view key) const;

private:
    std::vector<PointerEvent> _postedPointer;
    std::vector<PointerEvent> _pointerEvents;
    std::vector<std::string> _postedKeys;
    std::vector<std::string> _keys;
    Vec2 _pointerPosition;
    bool _pointerHeld = false;
};

} // namespace cellblock
