#pragma once

#include "engine/base/Math.h"
#include "game/core/GameEvents.h"

#include <functional>
#include <optional>
#include <string_view>

namespace cellblock
{

class SceneObject;

/// Something to walk to and stand at until it is done.
struct Errand
{
    std::string_view Name;

    /// The station or the person it is about: what an arrow would point at.
    const SceneObject* Subject = nullptr;

    /// The zone to stand in.
    const SceneObject* Zone = nullptr;

    /// How many units of detour it is worth.
    float Urgency = 0;

    /// The kind of task that it brings nearer to its end.
    std::optional<GameEvents> Advances;

    /// The zone acts only on one who comes in, so one who stands in it has to step out first.
    bool NeedsEntering = false;

    /// Seconds to stand there before giving up.
    float Patience = 1;

    /// Seconds for which it is not taken up again, even if it went well.
    float Rest = 0;

    /// Done, or no longer possible.
    std::function<bool()> IsOver;
};

} // namespace cellblock
