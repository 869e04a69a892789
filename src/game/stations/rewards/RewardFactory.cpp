/*
 * Spawns reward cases from a pool and limits how often each owner may drop one. SpawnCase lists
 * the case and blocks its owner, DespawnCase answers the case's OnGetReward by returning it to the
 * pool and starting the real cooldown, and Tick runs the cooldowns down. A separate first
 * cooldown, started by RunFirstCooldown, holds for all owners but is seen by CanSpawnCase alone.
 */
#include "game/stations/rewards/RewardFactory.h"

#include "engine/tween/Tweener.h"
#include "game/core/AppEventProvider.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/rewards/RewardCase.h"

#include <algorithm>
#include <limits>

namespace cellblock
{

namespace
{

constexpr float JUMP_HEIGHT = 0.3f;
constexpr float JUMP_TIME = 0.5f;

/// The cooldown of an owner whose case is still out.
constexpr float UNTIL_TAKEN = std::numeric_limits<float>::max();

} // namespace

RewardCase* RewardFactory::SpawnCase(const Component& owner, Vec3 start, Vec3 end)
{
    if (IsCoolingDown(owner))
        return nullptr;

    RewardCase& rewardCase = _casePool->Spawn(start);
    // Added after the spawn, since RewardCase::Reinitialize clears the event's listeners.
    rewardCase.OnGetReward.Add(this, &RewardFactory::DespawnCase);
    _cases.push_back(&rewardCase);
    _eventProvider->TriggerEvent(GameEvents::AdOffer, {AdRewardType::rewarded_case});

    _currentReward = &rewardCase;
    Tweens().Jump(rewardCase.Object(), end, JUMP_HEIGHT, JUMP_TIME);
    rewardCase.Owner = &owner;
    // Tick does not wear this value down: the largest float minus 0.02 rounds back to itself, so
    // the owner stays blocked until DespawnCase replaces it.
    _spawnCaseCooldown.push_back({&owner, UNTIL_TAKEN});
    return &rewardCase;
}

bool RewardFactory::CanSpawnCase(const Component& owner) const
{
    return _firstCooldown <= 0 && !IsCoolingDown(owner);
}

bool RewardFactory::IsCoolingDown(const Component& owner) const
{
    return std::ranges::any_of(_spawnCaseCooldown,
                               [&owner](const Cooldown& entry) { return entry.Owner == &owner && entry.Seconds > 0; });
}

void RewardFactory::RunFirstCooldown()
{
    _firstCooldown = _balance->RewardCaseConfig.Cooldown;
}

void RewardFactory::DespawnCase(RewardCase& rewardCase)
{
    rewardCase.OnGetReward.RemoveAll(this);
    // The owner's entry still exists here, because its huge value kept Tick from erasing it.
    for (Cooldown& entry : _spawnCaseCooldown)
    {
        if (entry.Owner == rewardCase.Owner)
            entry.Seconds = _balance->RewardCaseConfig.Cooldown;
    }
    std::erase(_cases, &rewardCase);
    _casePool->Despawn(rewardCase);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::GotRewardCase);
}

void RewardFactory::Tick(float deltaTime)
{
    if (_firstCooldown > 0)
        _firstCooldown -= deltaTime;
    for (Cooldown& entry : _spawnCaseCooldown)
        entry.Seconds -= deltaTime;
    // Expired entries are erased, so an owner without an entry is free to drop again.
    std::erase_if(_spawnCaseCooldown, [](const Cooldown& entry) { return entry.Seconds <= 0; });
}

} // namespace cellblock
