/*
 * Draws one skill's level, price and bonus, and sells it for Soft currency. Redraw works out the
 * price and keeps it in _price; a press checks and spends that stored amount, raises the capacity
 * and redraws, so the next press meets the new state.
 */
#include "game/windows/skills/SkillsWindowItem.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/IPlayerStatus.h"
#include "game/ui_framework/UIFactory.h"
#include "game/windows/Format.h"

namespace cellblock
{

void SkillsWindowItem::Init()
{
    _button->SetCallback({this, &SkillsWindowItem::OnPressedButton});
}

void SkillsWindowItem::Redraw()
{
    if (_type == GameParamType::Capacity)
        RedrawCapacity();
    _levelText->SetText(fmt::format("Level {0}", FormatNumber(GameLevel())));
}

void SkillsWindowItem::Describe(Fields& fields)
{
    fields.Required("_type", _type);
    fields.Required("_levelText", _levelText);
    fields.Required("_priceText", _priceText);
    fields.Required("_bonusText", _bonusText);
    fields.Required("_button", _button);
}

float SkillsWindowItem::GameLevel() const
{
    return _params->GetParamValue<GameSystem>(GameParamType::Level);
}

bool SkillsWindowItem::IsSoldOut() const
{
    // The skill is listed as Capacity, but the limit is that of the ItemCapacity upgrade. Other
    // types never count as sold out.
    return _type == GameParamType::Capacity && !_upgrades->CanUpgrade(GameParamType::ItemCapacity);
}

void SkillsWindowItem::RedrawCapacity()
{
    // The price is linear in the game level: a PriceStep of 100 at level 3 gives 300. If the
    // balance has no entry for the type, _price keeps its earlier value.
    if (const auto config = std::ranges::find(_balance->Skills, _type, &SkillConfig::Type);
        config != _balance->Skills.end())
        _price = config->PriceStep * GameLevel();

    _priceText->SetText(IsSoldOut() ? "MAX" : "<sprite name=Soft>" + FormatNumber(_price));
    _bonusText->SetText("Capacity: +1");
    _button->SetInteractable(!IsSoldOut());
}

void SkillsWindowItem::OnPressedButton()
{
    if (IsSoldOut())
        return;
    if (!_game->IsEnoughCurrency(GameParamType::Soft, _price))
    {
        _uiFactory->SpawnMessage("No enough gold!");
        return;
    }

    _game->SpendCurrency(GameParamType::Soft, _price);
    if (_type == GameParamType::Capacity)
    {
        // The level counter may be absent; the capacity itself is upgraded either way.
        if (GameParam* level = _params->GetParam<IPlayerStatus>(GameParamType::CapacityLevel))
            level->Change(1);
        _upgrades->UpgradeParam(GameParamType::ItemCapacity);
    }
    // Shows the new state, and turns the button off if that was the last upgrade.
    Redraw();
}

} // namespace cellblock
