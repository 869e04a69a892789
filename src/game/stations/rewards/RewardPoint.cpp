/*
 * Lets a bought station gather money over time and pays it out when the player steps into the
 * claim zone. SetConfig builds the timer and keeps the station hidden, CompleteBuy reveals it and
 * starts the timer, and OnReadyRewards adds one per round. A visit below the cap claims at once;
 * at the cap it opens the reward window, whose callbacks reach ClaimReward directly or by way of
 * ShowAd and ClaimMultiplied.
 */
#include "game/stations/rewards/RewardPoint.h"

#include "engine/scene/References.h"
#include "game/core/GameSystem.h"
#include "game/core/Numbers.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/rewards/RewardOffer.h"
#include "game/ui_framework/RewardWindowData.h"
#include "game/units/player/PlayerView.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

/// A claim scatters this many pieces at most; the rest is credited at once.
constexpr int MAX_PIECES = 10;

} // namespace

// The field names differ from the members: "_spawnStorage" fills the inherited _payStorage and
// "_buyInteractive" the inherited _payZone, while "_interactiveView" is the claim zone.
void RewardPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_spawnStorage", _payStorage);
    fields.Required("_interactiveView", _interactiveView);
    fields.Required("_buyInteractive", _payZone);
    fields.Required("_body", _body);
    fields.Optional("_softReceivedPlace", _softReceivedPlace);
}

void RewardPoint::SetConfig(const BasePointConfig* config)
{
    // Without a row for the current level nothing is set up and _rewardTime stays null, which is
    // why CompleteBuy tests it.
    const PointLevelConfig* row = FindRow(config, _gameSystem->Level());
    if (!row)
        return;

    PayingPoint::SetConfig(config);
    CreateParams(*row);
    _rewardTime = &CreateTimer(GameParamType::RewardTime, GetParamValue(GameParamType::RewardTime), true,
                               {this, &RewardPoint::OnReadyRewards});
    _rewardCount = TruncateToInt(config->GetParam(_gameSystem->Level(), GameParamType::RewardCount).BaseValue);

    _interactiveView->OnPlayerEnter.Add(this, &RewardPoint::OnClaimZoneEnter);
    _interactiveView->OnPlayerExit.Add(this, [this] { _player->SetIsPlayerEnterFlag(false); });
    PayWhenPlayerStops();
    SetActive(_payZone, false);
    _body->SetActive(false);
    SetActive(_interactiveView, false);
    UpdateInfo();
}

void RewardPoint::CompleteBuy(bool byPlayer)
{
    RetirePayZone(false);
    SetActive(_payZone, false);
    SetActive(_interactiveView, true);
    if (byPlayer)
        _interactiveView->PlayVfx();
    _body->SetActive(true);
    if (_rewardTime)
        _rewardTime->Play();
    SetRewardProgressText();
    PayingPoint::CompleteBuy(byPlayer);
}

void RewardPoint::OnReadyRewards()
{
    // With a cap of 3, three rounds fill the count and the fourth pauses the timer. The equality
    // test relies on the count not resting above the cap.
    if (_currentReward == _rewardCount)
    {
        _rewardTime->Reset().Pause();
        return;
    }
    ++_currentReward;
    SetRewardProgressText();
}

void RewardPoint::SetRewardProgressText()
{
    _interactiveView->SetText(fmt::format("{0} / {1}", _currentReward, _rewardCount));
}

void RewardPoint::OnClaimZoneEnter()
{
    _player->SetIsPlayerEnterFlag(true);
    if (_currentReward < _rewardCount)
    {
        ClaimReward();
        return;
    }
    // At the cap the timer adds nothing more, so the amounts shown still match the count when a
    // callback pays it.
    OfferReward(*_windows, {.Placement = AdPlacement::RewardPoint,
                            .BaseReward = _currentReward,
                            .AdReward = _currentReward * AD_REWARD_MULTIPLIER,
                            .IconName = "BonusSoft",
                            .GetRewardCallback = {this, &RewardPoint::ClaimReward},
                            .GetAdRewardCallback = {this, &RewardPoint::ShowAd}});
}

void RewardPoint::ClaimReward()
{
    if (_currentReward <= 0)
        return;

    // Of 25, 10 jump out as pieces and 15 are credited directly.
    const int pieces = std::min(_currentReward, MAX_PIECES);
    _items->SpawnItems(*_payStorage, GameParamType::Soft, static_cast<float>(pieces), ItemBehaviorType::Jump);
    if (_currentReward > pieces)
        _gameSystem->AddCurrency(GameParamType::Soft, static_cast<float>(_currentReward - pieces), _softReceivedPlace);

    _currentReward = 0;
    SetRewardProgressText();
    // The timer needs no null test, because the count rises above zero only after the timer has
    // fired. If it is not paused, its current round simply goes on.
    if (_rewardTime->IsPaused())
        _rewardTime->Play();
}

void RewardPoint::ShowAd()
{
    _ad.Show(AdPlacement::RewardPoint, {this, &RewardPoint::ClaimMultiplied});
}

void RewardPoint::ClaimMultiplied()
{
    // A count of 20 becomes 60, paid as 10 pieces and 50 credited. The count passes the cap just
    // until ClaimReward sets it to zero, and a count of zero pays nothing.
    _currentReward *= AD_REWARD_MULTIPLIER;
    ClaimReward();
}

} // namespace cellblock
