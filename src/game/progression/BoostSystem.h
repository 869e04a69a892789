#pragma once

#include "game/core/ITickableSystem.h"
#include "game/progression/Boost.h"

#include <vector>

namespace cellblock
{

class Random;
struct ProjectSettings;

/// Runs the boosts, one for each balance row. During the tutorial it holds a single tutorial boost instead.
class BoostSystem final : public Injectable, public ITickableSystem
{
public:
    /// A boost has become ready, was started or has run out.
    Event<Boost&> BoostStateChangedEvent;

    explicit BoostSystem(Container& container);

    const std::vector<std::shared_ptr<Boost>>& Boosts() const { return _boosts; }
    void InitAllBoosts();

    /// When this boost has run out the regular ones take over. If its offer is not taken, another takes its place.
    void AddTutorialBoost(AdPlacement placement);
    void Tick(float deltaTime) override;

    // Each of these gives null if there is no such boost.
    Boost* GetAdBoost(AdPlacement placement) const;
    Boost* RunAdBoost(AdPlacement placement);
    Boost* GetRandomBoost();
    Boost* GetBoostById(int id) const;

    /// The sum of the active multipliers of a parameter; 1 if there are none.
    float GetBoostValue(GameParamType type) const;

    /// 1 unless the boost is there and active.
    static float GetBoostValue(const Boost* boost);

private:
    void Init();
    Boost& AddBoost(const BoostConfig& config);
    void OnStateChanged(Boost& boost);
    void OnUpdateEvent(Boost& boost);
    void OnTimeoutEvent(Boost& boost);
    void ClearAndInit(Boost& boost);
    void DropTutorialBoost(Boost& boost);

    Inject<BalanceConfig> _balance{this};
    Inject<GameFlags> _flags{this};
    Inject<ProjectSettings> _projectSettings{this};
    Inject<Random> _random{this};

    std::vector<std::shared_ptr<Boost>> _boosts;
};

} // namespace cellblock
