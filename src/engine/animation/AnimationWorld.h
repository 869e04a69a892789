#pragma once

#include <vector>

namespace cellblock
{

class Animation;
class Animator;
class ComponentTypes;

/// Moves on whatever is playing, in the order it was started.
class AnimationWorld
{
public:
    void Add(Animation& animation) { _animations.push_back(&animation); }
    void Add(Animator& animator) { _animators.push_back(&animator); }
    void Remove(Animation& animation);
    void Remove(Animator& animator);

    void Advance(float deltaTime);

    /// Seconds by which to offset one more figure; no two in a row are close.
    float NextPhase();

private:
    // An event may stop anything, so a removal leaves a gap until the next frame.
    std::vector<Animation*> _animations;
    std::vector<Animator*> _animators;
    float _phase = 0;
};

void RegisterAnimationComponents(ComponentTypes& types);

} // namespace cellblock
