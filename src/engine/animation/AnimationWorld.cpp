/*
 * Advances the playing animations and then the animators with a running trigger. Removing writes
 * null into the list instead of erasing, since it can happen while AdvanceAll walks that list; the
 * next walk drops the gaps first.
 */
#include "engine/animation/AnimationWorld.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cellblock
{

namespace
{

constexpr float PHASE_RANGE = 10;

// Goes by index, since an event may add a player and make the vector reallocate. A player removed
// during the walk is null by its turn and is skipped.
template <class Player>
void AdvanceAll(std::vector<Player*>& players, float deltaTime)
{
    std::erase(players, nullptr);

    // What an event starts has its first frame next time.
    for (std::size_t i = 0, count = players.size(); i < count; ++i)
    {
        if (players[i])
            players[i]->Advance(deltaTime);
    }
}

} // namespace

void AnimationWorld::Remove(Animation& animation)
{
    std::ranges::replace(_animations, &animation, nullptr);
}

void AnimationWorld::Remove(Animator& animator)
{
    std::ranges::replace(_animators, &animator, nullptr);
}

void AnimationWorld::Advance(float deltaTime)
{
    AdvanceAll(_animations, deltaTime);
    AdvanceAll(_animators, deltaTime);
}

float AnimationWorld::NextPhase()
{
    // Steps by the golden ratio: 1.618, 3.236 and so on up to 9.708, then 11.326 wraps to 1.326.
    _phase = std::fmod(_phase + std::numbers::phi_v<float>, PHASE_RANGE);
    return _phase;
}

void RegisterAnimationComponents(ComponentTypes& types)
{
    types.Add<Animation, Animator>();
}

} // namespace cellblock
