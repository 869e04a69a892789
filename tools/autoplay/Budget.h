#pragma once

#include "engine/container/Injectable.h"
#include "game/core/GameParamType.h"

#include <optional>
#include <vector>

namespace cellblock
{

class AIPoliceSystem;
class GameFlags;
class GameSystem;
class PayingPoint;
class PointsFactory;
class Sight;
class TaskSystem;
class UpgradePlayerSystem;
struct TaskConfig;

/// Decides what the scripted player spends his money on: what the task asks for, and otherwise whatever he can afford
/// without putting that off for long.
class Budget final : public Injectable
{
public:
    /// A station or an upgrade that is for sale.
    struct Offer
    {
        PayingPoint* Station = nullptr;
        GameParamType Upgrade = GameParamType::None;

        /// The room whose hiring point sells the upgrade.
        int Room = 0;
        float Price = 0;
        bool IsForTask = false;
    };

    /// The sight must outlive it.
    Budget(Container& container, const Sight& sight) : Injectable(container), _sight(sight) {}

    /// Null while no task is open.
    const TaskConfig* OpenTask() const;
    float Money() const;

    /// How much more he needs for what the task asks him to buy.
    float Shortfall() const;

    /// What he would buy now, the most wanted first.
    std::vector<Offer> Wishes() const;

private:
    std::vector<Offer> Offers() const;
    std::optional<float> PriceOf(GameParamType upgrade) const;
    static const Offer* CheapestForTask(const std::vector<Offer>& offers);

    /// What is left to pay, if the station shows its price.
    std::optional<float> PriceOnShow(const PayingPoint& station) const;

    Inject<GameSystem> _game{this};
    Inject<GameFlags> _flags{this};
    Inject<TaskSystem> _tasks{this};
    Inject<PointsFactory> _points{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<UpgradePlayerSystem> _skills{this};
    const Sight& _sight;
};

} // namespace cellblock
