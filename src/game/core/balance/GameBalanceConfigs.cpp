/*
 * Takes over the authored balance at construction and binds it in the container only when
 * SetDefaultBalance is called.
 */
#include "game/core/balance/GameBalanceConfigs.h"

namespace cellblock
{

GameBalanceConfigs::GameBalanceConfigs(Container& container, BalanceConfig defaultBalance)
    : Injectable(container), _defaultBalance(std::move(defaultBalance))
{
}

void GameBalanceConfigs::SetDefaultBalance()
{
    GetContainer().BindInstance(_defaultBalance);
}

} // namespace cellblock
