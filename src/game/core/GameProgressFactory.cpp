/*
 * Hands out pooled timers and keeps each in one of two registries, chosen by the saved flag at
 * creation. CreateProgress takes a timer from the pool and RemoveProgress gives it back. In
 * between, Tick advances the unsaved ones, whose completion handlers may call back into the
 * factory.
 */
#include "game/core/GameProgressFactory.h"

#include <algorithm>

namespace cellblock
{

namespace
{

bool Matches(const GameProgress& progress, const IGameProgress& owner, GameParamType type)
{
    // Owners are compared by address, so an owner must stay where it is while it has timers.
    return progress.Owner() == &owner && progress.Type() == type;
}

} // namespace

GameProgress& GameProgressFactory::CreateProgress(const IGameProgress& owner, GameParamType type, float target,
                                                  bool looped, bool updatable, bool saved)
{
    std::vector<GameProgress*>& registry = saved ? _savedProgresses : _progresses;
    // Only the chosen registry is searched, so an owner may have a saved and an unsaved timer of
    // the same type.
    for (GameProgress* progress : registry)
    {
        if (Matches(*progress, owner, type))
            return *progress;
    }

    GameProgress& progress = _progressPool->Spawn();
    progress.Init(owner, type, target, looped, updatable);
    // Init does not touch the state, and a timer left completed or paused would ignore its ticks.
    progress.SetState(GameProgressState::Active);
    registry.push_back(&progress);
    return progress;
}

GameProgress* GameProgressFactory::GetProgress(const IGameProgress& owner, GameParamType type) const
{
    return Find([&](const GameProgress& progress) { return Matches(progress, owner, type); });
}

void GameProgressFactory::RemoveProgresses(const IGameProgress& owner)
{
    // Searched afresh each time, as a handler of the despawn may change the registry.
    for (;;)
    {
        const auto progress = std::ranges::find(_progresses, &owner, &GameProgress::Owner);
        if (progress == _progresses.end())
            return;
        RemoveProgress(**progress);
    }
}

void GameProgressFactory::RemoveProgress(GameProgress& progress)
{
    // Subscribers are told while the timer is still registered, so a handler can still find it
    // with GetProgress.
    progress.Despawned();
    _progressPool->Despawn(progress);
    std::erase(_progresses, &progress);
}

void GameProgressFactory::Tick(float deltaTime)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a completed progress's handlers may make or remove progresses.
    for (std::size_t i = 0; i < _progresses.size(); ++i)
        _progresses[i]->Tick(deltaTime);
}

} // namespace cellblock
