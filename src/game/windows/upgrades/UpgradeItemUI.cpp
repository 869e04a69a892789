/*
 * Shows one upgrade and sells it for Soft currency or for a watched ad. _upgradeItem picks the
 * police or the player system, and Status takes a snapshot from it on which drawing and the
 * purchase checks rest. Both ways of buying end in UpgradeParam, which raises the parameter and
 * then SuccessfulBuy.
 */
#include "game/windows/upgrades/UpgradeItemUI.h"

#include "engine/scene/References.h"
#include "engine/ui/Text.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/services/ads/AdSystem.h"
#include "game/services/ads/AdTypeAssociation.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/units/staff/AIPoliceSystem.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

// A template lets both upgrade systems serve without a common base. The values are matched by
// position, so their order must follow the fields of UpgradeStatus.
template <class System>
UpgradeStatus StatusIn(System& system, GameParamType type)
{
    return {system.GetLevel(type), system.GetPrice(type),         system.CanUpgrade(type),
            system.IsCap(type),    system.GetParamValue(type, 0), system.GetParamValue(type, 1)};
}

bool IsCashier(GameParamType type)
{
    using enum GameParamType;
    return type == CashierRoom1 || type == CashierRoom2 || type == CashierRoom3 || type == CashierRoom4;
}

} // namespace

UpgradeStatus UpgradeItemUI::Status() const
{
    if (_upgradeItem == UpgradeItemType::PoliceUpgrade)
        return StatusIn(*_police, _upgradeItemType);
    // Taken for PlayerUpgrade and None alike, so an item that sells nothing can still show a
    // value.
    return StatusIn(*_playerUpgrades, _upgradeItemType);
}

void UpgradeItemUI::Init()
{
    _buyButton->SetCallback({this, &UpgradeItemUI::OnBuyButtonClicked});
    _buyButtonAds->SetCallback({this, &UpgradeItemUI::OnBuyButtonAdsClicked});
}

void UpgradeItemUI::Redraw()
{
    const UpgradeStatus status = Status();
    if (_upgradeItem != UpgradeItemType::None)
        RedrawOffer(status);
    // Not every parameter yields a text; without one the label is left alone.
    if (const auto text = UpgradeValueText(_upgradeItemType, status, _balance->PrisonerSeatTime))
        _value->SetText(*text);
}

void UpgradeItemUI::SendAnalytic()
{
    // At the cap RedrawOffer turns the ad button off, so no offer is reported either.
    if (!Status().IsCap)
        _eventProvider->TriggerEvent(GameEvents::AdOffer, {PlacementToRewardType(_buyButtonAds->GetAdPlacement())});
}

void UpgradeItemUI::EnableFade(bool enabled)
{
    SetActive(_fadePanel, enabled);
}

void UpgradeItemUI::SetInteractableButton(bool interactable)
{
    _buyButtonAds->SetInteractableButton(interactable);
}

void UpgradeItemUI::Describe(Fields& fields)
{
    fields.Optional("_upgradeItem", _upgradeItem);
    fields.Optional("_upgradeItemType", _upgradeItemType);
    fields.Required("_value", _value);
    fields.Required("_level", _level);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_buyButtonAds", _buyButtonAds);
    fields.Optional("_fadePanel", _fadePanel);
}

bool UpgradeItemUI::CanBuy(const UpgradeStatus& status) const
{
    // An upgrade can be refused by the system even when the player has the money.
    return status.CanUpgrade && _game->IsEnoughCurrency(GameParamType::Soft, static_cast<float>(status.Price));
}

void UpgradeItemUI::RedrawOffer(const UpgradeStatus& status)
{
    // Only a police upgrade at price 0 reads FREE; a player upgrade at 0 shows the number. A price
    // of 50 at level 3 gives 50 with the currency sprite and "lv 3", and at the cap both labels
    // turn to MAX.
    const bool isFree = status.Price == 0 && _upgradeItem == UpgradeItemType::PoliceUpgrade;
    const std::string price = isFree ? "FREE" : fmt::format("{0}<sprite name=Soft>", status.Price);
    _buyButton->SetInteractable(CanBuy(status));
    _buyButton->SetText(status.IsCap ? "MAX" : price);
    _level->SetText(status.IsCap ? "MAX" : fmt::format("lv {0}", status.Level));
    _buyButtonAds->SetState(!status.IsCap);
    // A cashier at its cap leaves the list altogether, and nothing here switches it back on.
    if (status.IsCap && IsCashier(_upgradeItemType))
        Object().SetActive(false);
}

void UpgradeItemUI::OnBuyButtonClicked()
{
    // This runs a moment after the tap, and another purchase may have come between.
    const UpgradeStatus status = Status();
    if (!CanBuy(status))
    {
        Redraw();
        return;
    }

    // Charges the price from the same snapshot that CanBuy has just checked.
    _game->SpendCurrency(GameParamType::Soft, static_cast<float>(status.Price));
    UpgradeParam();
}

void UpgradeItemUI::OnBuyButtonAdsClicked()
{
    if (Status().IsCap)
        return;

    // Keeps a second tap from asking for another ad while this one is pending.
    _buyButtonAds->SetInteractableButton(false);
    // Subscribed before the ad is requested, so that a result that comes at once is not missed.
    _adSystem->OnCompleted.AddOnce(this, &UpgradeItemUI::OnAdsFinished);
    _adSystem->ShowReward(_buyButtonAds->GetAdPlacement());
}

void UpgradeItemUI::OnAdsFinished(bool result)
{
    // The event belongs to the shared ad system. Left subscribed, this item would be upgraded by
    // an ad watched for something else.
    _adSystem->OnCompleted.Remove(this, &UpgradeItemUI::OnAdsFinished);
    // The button comes back whether or not the ad was seen through; the upgrade needs a true
    // result.
    _buyButtonAds->SetInteractableButton(true);
    if (result)
        UpgradeParam();
}

void UpgradeItemUI::UpgradeParam()
{
    if (_upgradeItem == UpgradeItemType::PoliceUpgrade)
        _police->UpgradeParam(_upgradeItemType);
    else if (_upgradeItem == UpgradeItemType::PlayerUpgrade)
        _playerUpgrades->UpgradeParam(_upgradeItemType);
    // Raised after the upgrade, so listeners read the new level. The item does not redraw itself
    // here.
    SuccessfulBuy.Raise();
}

} // namespace cellblock
