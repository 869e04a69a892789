#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/ITickableSystem.h"

namespace cellblock
{

class IWebRequests;
struct ProjectSettings;
struct WebResponse;

/// Checks whether the game's server can be reached, and keeps the server's time running with the game.
class ConnectionSystem final : public Component, public ITickableSystem
{
public:
    /// Raised once for every check, with whether it succeeded.
    Event<bool> Connected;

    /// Counts from the epoch until a check has set it.
    CalendarTime ServerTime;

    /// With `setTime`, an answer without a proper date is a failure.
    void RunCheckConnection(bool setTime);
    void Tick(float deltaTime) override;

private:
    bool TakeTime(const WebResponse& response);

    Inject<ProjectSettings> _projectSettings{this};
    Inject<IWebRequests> _web{this};
};

} // namespace cellblock
