#pragma once

#include "game/core/BaseView.h"
#include "game/ui_framework/IAnimationEventsListener.h"

namespace cellblock
{

/// Sits on an animated model and passes its clips' events "SpawnPrisoner", "Take" and "Put" to one listener.
class AnimationEventsSender final : public BaseView
{
public:
    void AssignListener(IAnimationEventsListener& listener) { _listener = &listener; }

    void OnAnimationEvent(std::string_view name) override;

private:
    IAnimationEventsListener* _listener = nullptr;
};

} // namespace cellblock
