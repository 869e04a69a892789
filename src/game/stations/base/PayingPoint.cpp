/*
 * Takes a price from the player in a chain of small payments. Entering the zone sets _playerEnter
 * and subscribes SpendCurrency to the player's stop; a timer from CreateSpendTimer is the other
 * way in. AwaitInstalment checks that the run may go on, waits, and lets PayInstalment pay, which
 * sends it round again until the price is complete, the player has left or the money is short.
 * PaymentRules sets the size of an instalment and what a shortfall does, and _isCollect marks a
 * run in progress.
 */
#include "game/stations/base/PayingPoint.h"

#include "engine/Engine.h"
#include "game/core/GameSystem.h"
#include "game/core/Numbers.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <cmath>

namespace cellblock
{

namespace
{

/// SpendMoneyValue counts in fiftieths of a price.
constexpr float SHARE_UNIT = 0.02f;
constexpr float ROUND_SUM = 10;

} // namespace

SceneObject& PayingPoint::PayZone() const
{
    return _payZone->Object();
}

void PayingPoint::SpendCurrency()
{
    const PointPrice* price = FirstPriceOfLevel();
    if (!price || !IsUnlocked() || !IsPlayerInside() || (_isCollect && _rules.OneRunAtATime))
        return;

    _isCollect = true;
    // The run keeps the price's index, which requires FirstPriceOfLevel to point into Prices.
    AwaitInstalment(static_cast<std::size_t>(price - Prices.data()), _balance->CollectDelay);
}

void PayingPoint::AwaitInstalment(std::size_t price, float lastWait)
{
    if (!IsPlayerInside() || Prices[price].IsCompleted)
    {
        StopSpendMoneyProgress();
        _points->StopBuy();
        _isCollect = false;
        return;
    }

    // Each wait is derived from the last: a CollectDelay of 0.4, a factor of 0.5 and a minimum of
    // 0.15 give 0.2, 0.15, 0.15.
    const float wait = std::max(lastWait * _balance->DecreaseCollectDelayK, _balance->MinCollectDelay);
    const auto resume = [this, price, wait] {
        if (PayInstalment(price))
            AwaitInstalment(price, wait);
        else
            _isCollect = false;
    };
    GetEngine().Waits().After(wait, {this, resume});
}

bool PayingPoint::PayInstalment(std::size_t index)
{
    const PointPrice price = Prices[index];
    // Already completed during the wait: true sends AwaitInstalment round once more, and its check
    // closes the run.
    if (price.IsCompleted)
        return true;

    // A save can hold more than a price that has since been lowered. Paying nothing more then completes it.
    const bool isOwing = price.Current < price.Target;
    const int instalment = isOwing ? Affordable(InstalmentFor(price)) : 0;
    if (isOwing && instalment <= 0)
        return false;

    BeforeInstalment();
    _points->BuyPoint(instalment, *_payStorage, price.Type);
    Buy(GameParamType::Soft, static_cast<float>(instalment));
    UpdateInfo();
    return true;
}

int PayingPoint::InstalmentFor(const PointPrice& price) const
{
    const float missing = price.Target - price.Current;
    // With a step of 5 and 12 missing, a player with enough money pays 5, 5, 1 and 1.
    if (_rules.Size == PaymentRules::Instalments::Fixed)
        return missing < _balance->SpendMoneyValue ? 1 : TruncateToInt(SetSpendCurrenValue(missing));
    if (price.Target <= _balance->UseSpendMoneyValueAfter)
        return 1;

    // A share that rounds to nothing would leave the price unpaid for ever.
    return std::max(TruncateToInt(std::nearbyint(GetPercentValue(price.Target, missing))), 1);
}

float PayingPoint::GetPercentValue(float targetValue, float delta) const
{
    // A share of the whole price, not of the rest, so payments stay even until the last: a price
    // of 500 and a SpendMoneyValue of 5 give 50, or 30 when only 30 is missing.
    return std::min(delta, targetValue * _balance->SpendMoneyValue * SHARE_UNIT);
}

float PayingPoint::SetSpendCurrenValue(float delta) const
{
    const float odd = std::fmod(delta, ROUND_SUM);
    const float instalment = odd != 0 && delta < _balance->SpendMoneyValue ? odd : _balance->SpendMoneyValue;
    // The 1 is returned without asking whether even that can be paid; Affordable settles it
    // afterwards.
    return _gameSystem->IsEnoughCurrency(GameParamType::Soft, instalment) ? instalment : 1;
}

int PayingPoint::Affordable(int instalment) const
{
    if (_gameSystem->IsEnoughCurrency(GameParamType::Soft, static_cast<float>(instalment)))
        return instalment;

    // With an instalment of 10 and 4 on hand, the three rules give 4, 1 and 0. A result of 0 ends
    // the run in PayInstalment.
    const int onHand = _gameSystem->Soft().IntValue();
    switch (_rules.WhenShort)
    {
    case PaymentRules::Shortfall::PayAllThereIs:
        return onHand;
    case PaymentRules::Shortfall::PayOne:
        return std::min(onHand, 1);
    default:
        return 0;
    }
}

void PayingPoint::UpdateInfo()
{
    _payZone->SetText(GetPriceText(Level()));
}

void PayingPoint::CompleteBuy(bool byPlayer)
{
    // The zone goes without reporting an exit, so the subscription has to end here.
    _player->OnPlayerStop.Remove(this, &PayingPoint::SpendCurrency);
    BasePointView::CompleteBuy(byPlayer);
}

void PayingPoint::OnDestruct()
{
    _player->OnPlayerStop.RemoveAll(this);
    _spendMoneyProgress = nullptr;
    BasePointView::OnDestruct();
}

void PayingPoint::PayWhenPlayerStops()
{
    _payZone->OnPlayerEnter.Add(this, &PayingPoint::OnPayZoneEnter);
    _payZone->OnPlayerExit.Add(this, &PayingPoint::OnPayZoneExit);

    // A zone that is hidden under the player must not go on taking his money wherever he stops.
    _payZone->OnInteractiveDisable.Add(this, &PayingPoint::OnPayZoneExit);
}

void PayingPoint::OnPayZoneEnter()
{
    SetPlayerInside(true);
    if (!IsBought())
        _player->OnPlayerStop.AddOnce(this, &PayingPoint::SpendCurrency);
}

void PayingPoint::OnPayZoneExit()
{
    SetPlayerInside(false);
    _player->OnPlayerStop.Remove(this, &PayingPoint::SpendCurrency);
}

void PayingPoint::SetPlayerInside(bool inside)
{
    // The player's flag is shared by all zones, so one that he is not in leaves it alone.
    if (inside || _playerEnter)
        _player->SetIsPlayerEnterFlag(inside);
    // Set last, because the test above needs the old value.
    _playerEnter = inside;
}

GameProgress& PayingPoint::CreateSpendTimer(GameParamType type)
{
    const auto startPaying = [this] {
        StopSpendMoneyProgress();
        SpendCurrency();
    };
    _spendMoneyProgress = &CreateTimer(type, _balance->TimeBeforeSpend, false, {this, startPaying});
    return *_spendMoneyProgress;
}

void PayingPoint::StopSpendMoneyProgress()
{
    // Reset would complete a timer whose target is 0 again, without end.
    if (_spendMoneyProgress)
    {
        _spendMoneyProgress->SetTarget(_balance->TimeBeforeSpend);
        _spendMoneyProgress->SetState(GameProgressState::Paused);
    }
}

void PayingPoint::RetirePayZone(bool byPlayer)
{
    // Hide switches the collider off without an exit being reported, so the player's shared flag
    // is cleared by hand.
    _player->SetIsPlayerEnterFlag(false);
    _payZone->Hide();
    _payZone->HidePointImage();
    if (byPlayer)
        _payZone->PlayVfx();
}

void PayingPoint::ShowNextPoints(const std::vector<InteractiveView*>& zones)
{
    for (InteractiveView* zone : zones)
        _points->ShowNextPoint(zone);
}

} // namespace cellblock
