#pragma once

namespace cellblock
{

enum class AnimationEventType
{
    None,
    ConveyorCycleStart,
    ConveyorCycleComplete,
    SpawnPrisoner,
    Take,
    Put,
};

/// Hears the events that the clips of a model fire.
class IAnimationEventsListener
{
public:
    virtual ~IAnimationEventsListener() = default;

    virtual void ExecuteEvent(AnimationEventType type) = 0;
};

} // namespace cellblock
