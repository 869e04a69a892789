#pragma once

#include "engine/container/Injectable.h"
#include "engine/container/Pool.h"
#include "game/core/GameProgress.h"
#include "game/core/ITickableSystem.h"

#include <vector>

namespace cellblock
{

/// Creates, finds and ticks the timers of all owners. It keeps an unsaved and a saved registry, each with at most one
/// timer for an owner and a type. Look-ups try the unsaved one first, and only that one is ticked.
class GameProgressFactory final : public Injectable, public ITickableSystem
{
public:
    using Injectable::Injectable;

    /// A new timer is active. One that exists already is returned as it is.
    GameProgress& CreateProgress(const IGameProgress& owner, GameParamType type, float target, bool looped = true,
                                 bool updatable = true, bool saved = false);

    GameProgress* GetProgress(const IGameProgress& owner, GameParamType type) const;

    /// The first timer of the type whose owner is an `Owner`.
    template <class Owner>
    GameProgress* GetProgress(GameParamType type) const
    {
        return Find([type](const GameProgress& progress) {
            return progress.Type() == type && dynamic_cast<const Owner*>(progress.Owner());
        });
    }

    /// Removes the owner's unsaved timers.
    void RemoveProgresses(const IGameProgress& owner);
    void RemoveProgress(GameProgress& progress);

    void Tick(float deltaTime) override;

private:
    template <class Test>
    GameProgress* Find(const Test& matches) const
    {
        for (const auto* registry : {&_progresses, &_savedProgresses})
        {
            for (GameProgress* progress : *registry)
            {
                if (matches(*progress))
                    return progress;
            }
        }
        return nullptr;
    }

    Inject<Pool<GameProgress>> _progressPool{this};
    std::vector<GameProgress*> _progresses;
    std::vector<GameProgress*> _savedProgresses;
};

} // namespace cellblock
