#pragma once

#include "engine/container/Injectable.h"
#include "game/core/balance/BalanceConfig.h"

namespace cellblock
{

/// Holds the authored balance until the loading sequence puts it in force.
class GameBalanceConfigs final : public Injectable
{
public:
    GameBalanceConfigs(Container& container, BalanceConfig defaultBalance);

    /// From here on the balance can be injected, as BalanceConfig.
    void SetDefaultBalance();

private:
    BalanceConfig _defaultBalance;
};

} // namespace cellblock
