#include "engine/tween/TweenState.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace cellblock
{

float TweenState::TotalDuration() const
{
    return Delay + Duration * static_cast<float>(std::max(Loops, 1));
}

void TweenState::Seek(double time, Log& log)
{
    if (TargetLifetime.expired())
        End();

    // Sums of float times fall short of their total by a hair, which must not keep the last part from completing.
    constexpr double SLACK = 1e-5;
    const bool isOver = Loops != Tween::FOREVER && time + SLACK >= TotalDuration();
    if (HasEnded || (isOver && HasCompleted) || (time + SLACK < Delay && !HasStarted))
        return;
    if (!HasStarted)
        Begin(log);

    const double cycles = Duration > 0 ? std::max(time - Delay, 0.0) / Duration : 0;
    const int cycle = isOver ? std::max(Loops, 1) - 1 : static_cast<int>(cycles);
    if (cycle != Cycle && !Parts.empty() && Looping == LoopType::Restart)
    {
        Show(1, log);
        Rewind();
    }
    Cycle = cycle;

    const float t = isOver ? 1 : static_cast<float>(cycles - cycle);
    Show(Looping == LoopType::Yoyo && cycle % 2 == 1 ? 1 - t : t, log);
    if (!HasEnded && Updated)
        log.Guard(Updated);

    HasCompleted = isOver;
    if (HasEnded || !isOver)
        return;
    if (!IsPart)
        End();
    log.Guard(Completed);
}

void TweenState::End()
{
    HasEnded = true;
    for (TweenState* part : Parts)
        part->End();
}

void TweenState::Begin(Log& log)
{
    HasStarted = true;
    log.Guard(Started);
    if (Get)
        From = Get();
    if (IsRelative)
        To += From;
}

void TweenState::Show(float t, Log& log)
{
    if (HasEnded)
        return;

    const float progress = Curve ? Curve->Evaluate(t) : Evaluate(Easing, t);
    if (Set)
        log.Guard([&] { Set(Shape ? Shape(*this, progress) : glm::mix(From, To, progress)); });
    // NOLINTNEXTLINE(modernize-loop-convert): a part's callback may add parts to this sequence.
    for (std::size_t i = 0; i < Parts.size(); ++i)
        Parts[i]->Seek(progress * Duration - Parts[i]->Offset, log);
}

void TweenState::Rewind()
{
    // Backwards, so that a value which several parts move ends at the start of the first.
    for (TweenState* part : std::views::reverse(Parts))
    {
        TweenState& tween = *part;
        if (tween.HasEnded)
            continue;
        if (tween.HasStarted && tween.Set)
            tween.Set(tween.Shape ? tween.Shape(tween, 0) : tween.From);
        if (tween.HasStarted && tween.IsRelative)
            tween.To -= tween.From;
        tween.Rewind();
        tween.HasStarted = false;
        tween.HasCompleted = false;
        tween.Cycle = 0;
    }
}

} // namespace cellblock
