/*
 * Translates the event names of animation clips into enum values for one listener. A name must
 * equal the enum name exactly.
 */
#include "game/ui_framework/AnimationEventsSender.h"

namespace cellblock
{

void AnimationEventsSender::OnAnimationEvent(std::string_view name)
{
    using enum AnimationEventType;
    for (const AnimationEventType type : {SpawnPrisoner, Take, Put})
    {
        // Without a listener, events are dropped.
        if (_listener && name == EnumName(type))
            _listener->ExecuteEvent(type);
    }
}

} // namespace cellblock
