/*
 * Tracks the current upgrade row of each parameter. Init puts every parameter at level 1, Raise
 * replaces the stored row by the next one, and the getters read from the current row or a number
 * of levels above it. Init has to come first, as a type that it did not add reads as zero.
 */
#include "game/core/UpgradeList.h"

#include "engine/base/Log.h"
#include "engine/base/Names.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace cellblock
{

bool UpgradeList::Init(std::span<const UpgradeParamConfig> configs, Log& log)
{
    // Only a view is kept, so the configs must outlive this list.
    _configs = configs;
    for (const UpgradeParamConfig& config : configs)
    {
        const ParamValueConfig* first = config.FindLevel(1);
        if (!first)
        {
            log.Error(fmt::format("Can`t find ParamValueConfig 1 level for type {0}", EnumName(config.Type)));
            return false;
        }
        _params.push_back({config.Type, *first});
    }
    return true;
}

const UpgradableParam* UpgradeList::Find(GameParamType type) const
{
    const auto param = std::ranges::find(_params, type, &UpgradableParam::GameParamType);
    return param == _params.end() ? nullptr : &*param;
}

bool UpgradeList::Raise(GameParamType type)
{
    const ParamValueConfig* next = FindRow(type, 1);
    // A row is found only for a type that is in the list, so this search needs no check of its
    // own.
    if (next)
        std::ranges::find(_params, type, &UpgradableParam::GameParamType)->ParamValueConfig = *next;
    return next != nullptr;
}

int UpgradeList::GetPrice(GameParamType type) const
{
    const UpgradableParam* param = Find(type);
    return param ? param->ParamValueConfig.Price : 0;
}

int UpgradeList::GetLevel(GameParamType type) const
{
    const ParamValueConfig* row = FindRow(type, 0);
    return row ? row->Level : 0;
}

float UpgradeList::GetValue(GameParamType type, int levelsUp) const
{
    const ParamValueConfig* row = FindRow(type, levelsUp);
    return row ? row->Value : 0;
}

const ParamValueConfig* UpgradeList::FindRow(GameParamType type, int levelsUp) const
{
    const UpgradableParam* param = Find(type);
    const auto config = std::ranges::find(_configs, type, &UpgradeParamConfig::Type);
    if (!param || config == _configs.end() ||
        param->ParamValueConfig.Level > std::numeric_limits<int>::max() - levelsUp)
        return nullptr;
    // From level 3, one level up asks for row 4; if there is none, Raise changes nothing and
    // returns false.
    return config->FindLevel(param->ParamValueConfig.Level + levelsUp);
}

} // namespace cellblock
