/*
 * Owns the boosts, advances them on each tick and passes their state changes on through one event.
 * At the first game start it either fills the list from the balance or leaves it empty for the
 * tutorial. A tutorial boost gets extra handlers: when it finishes, the regular boosts replace it,
 * and when its offer times out, a random one of three does. Since such a handler can empty the
 * list in the middle of an update, boosts are shared pointers.
 */
#include "game/progression/BoostSystem.h"

#include "game/core/GameFlags.h"
#include "game/core/LevelSystem.h"
#include "game/core/ProjectSettings.h"
#include "game/core/Random.h"
#include "game/core/balance/BalanceConfig.h"

#include <algorithm>
#include <array>

namespace cellblock
{

BoostSystem::BoostSystem(Container& container) : Injectable(container)
{
    container.Resolve<LevelSystem>().OnGameStart.Add(this, &BoostSystem::Init);
}

// Appends without clearing, so the list should be empty first, or boosts would be doubled.
void BoostSystem::InitAllBoosts()
{
    for (const BoostConfig& config : _balance->Boosts)
        AddBoost(config);
}

// Adds a boost for each row with this placement, and none if no row has it.
void BoostSystem::AddTutorialBoost(AdPlacement placement)
{
    for (const BoostConfig& config : _balance->Boosts)
    {
        if (config.Placement != placement)
            continue;

        Boost& boost = AddBoost(config);
        boost.FinishedEvent.Add(this, &BoostSystem::ClearAndInit);
        boost.TimeoutEvent.Add(this, &BoostSystem::OnTimeoutEvent);
        boost.UpdateEvent.Add(this, &BoostSystem::OnUpdateEvent);
    }
}

void BoostSystem::Tick(float deltaTime)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a boost's handlers may add or clear boosts.
    for (std::size_t i = 0; i < _boosts.size(); ++i)
    {
        // A copy of the pointer, because Update may end in a handler that clears the list.
        const std::shared_ptr<Boost> boost = _boosts[i];
        boost->Update(deltaTime);
        // Paused lasts only until here: handlers of FinishedEvent still see it, then the boost
        // starts its next wait.
        if (boost->IsFinished())
            boost->Stop();
    }
}

Boost* BoostSystem::GetAdBoost(AdPlacement placement) const
{
    const auto found =
        std::ranges::find(_boosts, placement, [](const auto& boost) { return boost->Config().Placement; });
    return found == _boosts.end() ? nullptr : found->get();
}

Boost* BoostSystem::RunAdBoost(AdPlacement placement)
{
    Boost* boost = GetAdBoost(placement);
    if (boost)
    {
        boost->Play();
        // Reported by hand, because Play raises only UpdateEvent and AddBoost does not listen to
        // that.
        OnStateChanged(*boost);
    }
    return boost;
}

Boost* BoostSystem::GetRandomBoost()
{
    return _random->RandomValue(_boosts).get();
}

Boost* BoostSystem::GetBoostById(int id) const
{
    const auto found = std::ranges::find(_boosts, id, [](const auto& boost) { return boost->Config().Id; });
    return found == _boosts.end() ? nullptr : found->get();
}

// Multipliers are added, not multiplied: active boosts of 2 and 3 give 5. A sum of 0 becomes 1, so
// that the result can be used as a factor.
float BoostSystem::GetBoostValue(GameParamType type) const
{
    float sum = 0;
    for (const auto& boost : _boosts)
    {
        if (boost->IsActive() && boost->Config().ParamType == type)
            sum += boost->GetBoostValue();
    }
    return sum == 0 ? 1 : sum;
}

float BoostSystem::GetBoostValue(const Boost* boost)
{
    return boost && boost->IsActive() ? boost->GetBoostValue() : 1;
}

void BoostSystem::Init()
{
    // Unsubscribes at once, so that a later game start does not add the boosts again.
    GetContainer().Resolve<LevelSystem>().OnGameStart.Remove(this, &BoostSystem::Init);
    if (_projectSettings->SkipTutorial || _flags->Has(GameFlag::TutorialSaveStep10))
        InitAllBoosts();
}

Boost& BoostSystem::AddBoost(const BoostConfig& config)
{
    // The reference is to the boost on the heap, so it stays valid when the vector grows.
    Boost& boost = *_boosts.emplace_back(std::make_shared<Boost>(config, GetContainer()));
    boost.ReadyEvent.Add(this, &BoostSystem::OnStateChanged);
    boost.FinishedEvent.Add(this, &BoostSystem::OnStateChanged);
    return boost;
}

void BoostSystem::OnStateChanged(Boost& boost)
{
    BoostStateChangedEvent.Raise(boost);
}

// An offer that was taken can no longer time out.
void BoostSystem::OnUpdateEvent(Boost& boost)
{
    // Stop raises this event too, and Hide calls Stop just before TimeoutEvent. Without this test
    // the timeout handler would be gone by the time it is needed.
    if (!boost.IsActive())
        return;

    boost.UpdateEvent.RemoveAll(this);
    boost.TimeoutEvent.RemoveAll(this);
}

// Clears the list before adding the replacement, which may have the same placement as the boost
// that timed out.
void BoostSystem::OnTimeoutEvent(Boost& boost)
{
    constexpr std::array PLACEMENTS{AdPlacement::BoostIncome, AdPlacement::BoostSpeedUp, AdPlacement::BoostPrisoner};
    DropTutorialBoost(boost);
    AddTutorialBoost(_random->RandomValue(PLACEMENTS));
}

// Runs inside the boost's own FinishedEvent. The regular boosts are all new and begin by waiting,
// including one with the same placement.
void BoostSystem::ClearAndInit(Boost& boost)
{
    DropTutorialBoost(boost);
    InitAllBoosts();
}

void BoostSystem::DropTutorialBoost(Boost& boost)
{
    // Someone may still hold the boost, as Tick does when it goes on to call Stop, so it must no
    // longer reach this system's handlers.
    for (Event<Boost&>* event : {&boost.ReadyEvent, &boost.FinishedEvent, &boost.TimeoutEvent, &boost.UpdateEvent})
        event->RemoveAll(this);
    _boosts.clear();
}

} // namespace cellblock
