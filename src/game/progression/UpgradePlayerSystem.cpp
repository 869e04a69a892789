/*
 * Keeps the player's skills and the rooms' incomes and speeds in one upgrade list and hands their
 * values to the player's view. Init fills the list from the balance, and LoadSave puts saved
 * levels into it and refreshes the view, as the level system's OnAllInited event also does. A
 * purchase raises one entry and is then announced on three event channels.
 */
#include "game/progression/UpgradePlayerSystem.h"

#include "game/core/AppEventProvider.h"
#include "game/core/LevelSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/units/player/PlayerView.h"

namespace cellblock
{

namespace
{

using enum GameParamType;

bool IsSkill(GameParamType type)
{
    return type == CollectRange || type == CriminalCapacity || type == ItemCapacity || type == PlayerSpeed;
}

bool IsSoldHere(GameParamType type)
{
    return IsSkill(type) || type == Room1Income || type == Room2Income || type == Room3Income || type == Room4Income ||
           type == Room1Speed || type == Room2Speed || type == Room3Speed || type == Room4Speed;
}

} // namespace

UpgradePlayerSystem::UpgradePlayerSystem(Container& container) : Injectable(container)
{
    container.Resolve<LevelSystem>().OnAllInited.Add(this, &UpgradePlayerSystem::ChangeAllParamValue);
}

void UpgradePlayerSystem::Init()
{
    _upgrades.Init(_balance->UpgradePlayerParamConfig, GetLog());
}

void UpgradePlayerSystem::LoadSave(std::vector<UpgradableParam> saved)
{
    _upgrades.Load(std::move(saved));
    ChangeAllParamValue();
}

void UpgradePlayerSystem::ChangeAllParamValue()
{
    for (const UpgradableParam& upgrade : _upgrades.Params())
        _playerView->ChangeParamValue(upgrade.GameParamType, upgrade.ParamValueConfig.Value);
}

void UpgradePlayerSystem::UpgradeParam(GameParamType type)
{
    if (!_upgrades.Raise(type))
        return;

    // Only the four skills are pushed to the view here; a room's new value is had through
    // GetParamValue.
    if (IsSkill(type))
        _playerView->ChangeParamValue(type, _upgrades.GetValue(type));
    // The level is raised before the events go out, so a handler that asks for IsCap or GetLevel
    // gets the new state.
    for (const AppEventType channel : {AppEventType::Analytics, AppEventType::Tutorial, AppEventType::Tasks})
        _eventProvider->TriggerEvent(channel, GameEvents::BuyUpgrade, {type});
}

bool UpgradePlayerSystem::CanUpgrade(GameParamType type) const
{
    return IsSoldHere(type) && _upgrades.HasNextLevel(type);
}

bool UpgradePlayerSystem::IsCap(GameParamType type) const
{
    return IsSoldHere(type) && _upgrades.IsCap(type);
}

} // namespace cellblock
