/*
 * Advances the game by one frame: the manual tweens first, then the systems in the order in which
 * they were resolved, then InvokeSystem.
 */
#include "game/composition/FrameLoop.h"

#include "engine/Engine.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameSystem.h"
#include "game/core/ITickableSystem.h"
#include "game/core/InvokeSystem.h"

namespace cellblock
{

void FrameLoop::Start()
{
    _tickList = GetContainer().ResolveAll<ITickableSystem>();
    GetEngine().OnTick.Add(this, &FrameLoop::Tick);
}

void FrameLoop::Tick()
{
    const Clock& clock = GetEngine().GetClock();
    // Unscaled time keeps InvokeSystem advancing here even at a TimeScale of zero.
    if (_game->GamePaused())
        return _invoke->ForceTick(clock.UnscaledDeltaTime());

    const float deltaTime = clock.DeltaTime();
    Tweens().Advance(TweenClock::Manual, deltaTime);
    for (ITickableSystem* system : _tickList)
        system->Tick(deltaTime);
    _invoke->Tick(deltaTime);
}

} // namespace cellblock
