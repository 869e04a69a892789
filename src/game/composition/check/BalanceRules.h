#pragma once

#include "game/core/GameParamType.h"

#include <span>
#include <string_view>

namespace cellblock
{

struct BalanceConfig;
struct ParamValueConfig;

/// Tests the rules that the balance must keep whatever the level. Throws a ContentError at the first that is broken.
void CheckBalance(const BalanceConfig& balance);

/// Throws a ContentError about a place in balance.json unless the rule holds.
void ExpectOfBalance(bool holds, std::string_view place, std::string_view problem);

/// The levels of a player or police upgrade; none if the balance does not sell it.
std::span<const ParamValueConfig> UpgradeLevels(const BalanceConfig& balance, GameParamType type);

} // namespace cellblock
