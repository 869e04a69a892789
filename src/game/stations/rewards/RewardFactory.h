#pragma once

#include "engine/scene/ComponentPool.h"
#include "game/core/ITickableSystem.h"

#include <vector>

namespace cellblock
{

class AppEventProvider;
struct BalanceConfig;
class RewardCase;

/// Drops reward cases, and keeps each owner from dropping another too soon.
class RewardFactory final : public Injectable, public ITickableSystem
{
public:
    using Injectable::Injectable;

    /// Null while the owner's last case is out or cooling down.
    RewardCase* SpawnCase(const Component& owner, Vec3 start, Vec3 end);
    bool CanSpawnCase(const Component& owner) const;
    void RunFirstCooldown();
    RewardCase* GetCurrentRewardCase() const { return _currentReward; }
    const std::vector<RewardCase*>& Cases() const { return _cases; }

    void Tick(float deltaTime) override;

private:
    struct Cooldown
    {
        const Component* Owner = nullptr;
        float Seconds = 0;
    };

    bool IsCoolingDown(const Component& owner) const;
    void DespawnCase(RewardCase& rewardCase);

    Inject<BalanceConfig> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<ComponentPool<RewardCase>> _casePool{this};
    std::vector<RewardCase*> _cases;
    std::vector<Cooldown> _spawnCaseCooldown;
    RewardCase* _currentReward = nullptr;
    float _firstCooldown = 0;
};

} // namespace cellblock
