/*
 * A handle to a tween whose state lives elsewhere and may be used again for another one. Every
 * change goes through With, which does nothing once the tween has ended and returns the handle for
 * chaining. A sequence is a state too: it holds its parts with their offsets, and its duration
 * grows as they are added.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace cellblock
{

Tween::Tween(TweenState& state) : _state(&state), _generation(state.Generation) {}

TweenState* Tween::State() const
{
    // The generation is read even through an old handle, so the state's memory must outlive the
    // handles.
    return _state && _state->Generation == _generation && !_state->HasEnded ? _state : nullptr;
}

template <class Change>
Tween Tween::With(const Change& change) const
{
    if (TweenState* state = State())
        change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return With([ease](TweenState& state) { state.Easing = ease; });
}

Tween Tween::SetEase(const AnimationCurve& curve) const
{
    // Keeps the address of the curve, which must last as long as the tween uses it.
    return With([&curve](TweenState& state) { state.Curve = &curve; });
}

Tween Tween::SetDelay(float seconds) const
{
    return With([seconds](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return With([count, type](TweenState& state) {
        state.Loops = count;
        state.Looping = type;
    });
}

Tween Tween::SetRelative() const
{
    return With([](TweenState& state) { state.IsRelative = true; });
}

Tween Tween::SetClock(TweenClock clock) const
{
    return With([clock](TweenState& state) { state.Clock = clock; });
}

Tween Tween::OnStart(Action action) const
{
    // Capturing by reference is enough, since With calls the change at once or not at all.
    return With([&action](TweenState& state) { state.Started = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const
{
    return With([&action](TweenState& state) { state.Updated = std::move(action); });
}

Tween Tween::OnComplete(Action action) const
{
    return With([&action](TweenState& state) { state.Completed = std::move(action); });
}

Tween Tween::Append(Tween tween) const
{
    // After appending 2 and 3 seconds LastAppend is 2 and Duration 5; joining 4 seconds then
    // starts at 2 and makes it 6.
    return With([](TweenState& sequence) { sequence.LastAppend = sequence.Duration; }).Join(tween);
}

Tween Tween::Join(Tween tween) const
{
    return With([this, tween](const TweenState& sequence) { Insert(sequence.LastAppend, tween); });
}

Tween Tween::Insert(float time, Tween tween) const
{
    return With([time, tween](TweenState& sequence) {
        tween.With([time, &sequence](TweenState& part) {
            part.IsPart = true;
            part.Offset = time;
            sequence.Parts.push_back(&part);
            // Measured now: a delay or loops set on the part afterwards through its handle do not
            // lengthen the sequence.
            sequence.Duration = std::max(sequence.Duration, time + part.TotalDuration());
        });
    });
}

Tween Tween::AppendInterval(float seconds) const
{
    return With([seconds](TweenState& sequence) {
        // A Join after this starts with the interval, an Append after it.
        sequence.LastAppend = sequence.Duration;
        sequence.Duration += seconds;
    });
}

Tween Tween::AppendCallback(Action action) const
{
    return With([this, &action](const TweenState& sequence) {
        // The action becomes the completion of a new sequence with no parts, appended like any
        // other tween.
        Append(sequence.Owner->Sequence(*sequence.Target).OnComplete(std::move(action)));
    });
}

void Tween::Kill() const
{
    With([](TweenState& state) { state.End(); });
}

} // namespace cellblock
