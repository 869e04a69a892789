#pragma once

#include "engine/base/Callback.h"
#include "engine/tween/Ease.h"

#include <cstdint>

namespace cellblock
{

struct TweenState;

enum class TweenClock
{
    Scaled,
    Unscaled,
    Manual,
};

enum class LoopType
{
    Restart,
    Yoyo,
};

/// A handle to a running tween or sequence. Once that has ended, and on an empty handle, every operation is harmless.
class Tween
{
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// OutQuad unless set; Linear for a sequence, where it bends the whole timeline.
    Tween SetEase(Ease ease) const;

    /// The curve must outlive the tween.
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Makes the end value an offset from the start value.
    Tween SetRelative() const;
    Tween SetClock(TweenClock clock) const;

    /// Runs after the delay, just before the start value is read.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // A sequence takes over a fully configured tween and plays it on its own clock.
    Tween Append(Tween tween) const;

    /// Starts with whatever was appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float time, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsActive() const { return State() != nullptr; }

    /// Ends it where it stands, without completing.
    void Kill() const;

private:
    friend class Tweener;

    explicit Tween(TweenState& state);
    TweenState* State() const;

    template <class Change>
    Tween With(const Change& change) const;

    TweenState* _state = nullptr;
    std::uint32_t _generation = 0;
};

} // namespace cellblock
