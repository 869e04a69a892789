/*
 * Carries the purchase and rank lock logic that stations share. SetConfig picks the configuration,
 * lists its prices and waits for the rank system; LoadSave puts saved progress on top, so it has
 * to run afterwards. Buy collects payments and calls CompleteBuy once the level's prices are met,
 * while LoadSave calls it with byPlayer false, so derived stations set up their bought state in
 * one place. The lock depends on the player's rank alone, not on prices. Timers and parameters are
 * registered under the station and removed in OnDestruct.
 */
#include "game/stations/base/BasePointView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Numbers.h"
#include "game/core/save/PointData.h"
#include "game/progression/GameCamera.h"
#include "game/progression/RankSystem.h"
#include "game/stations/base/LockPoint.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr Vec3 UNLOCK_CAMERA_OFFSET{0, 0, -2};
constexpr float UNLOCK_CAMERA_HOLD = 2;
// Shorter than the camera hold of 2.
constexpr float UNLOCK_DELAY = 1.5f;

} // namespace

const BasePointConfig* BasePointView::ChooseConfig(const BasePointConfig* balanceRow) const
{
    // The pointer to a local configuration points into this station, so it is valid only as long
    // as the station lives.
    return _localConfig ? &*_localConfig : balanceRow;
}

void BasePointView::SetConfig(const BasePointConfig* config)
{
    _level = _startLevel;
    _config = ChooseConfig(config);
    if (_config)
        FillUpgradePrices(*_config);
    _rankSystem->OnInit.AddOnce(this, &BasePointView::OnRankSystemInit);
}

void BasePointView::FillUpgradePrices(const BasePointConfig& config)
{
    for (const CurrencyConfig& row : config.Prices)
    {
        // Levels below the start are never sold: with a start level of 2, rows 1, 2 and 3 give
        // prices for 2 and 3 only. Entries are appended, so a second call would list them twice.
        if (row.Level < _startLevel)
            continue;
        for (const ParamConfig& price : row.Prices)
            Prices.push_back({row.Level, price.ParamType, price.BaseValue});
    }
}

bool BasePointView::Buy(GameParamType type, float value)
{
    // Only an entry of the current level and this currency takes the payment; without one, nothing
    // is recorded.
    const auto price =
        std::ranges::find_if(Prices, [&](const PointPrice& open) { return open.Level == _level && open.Type == type; });
    if (price == Prices.end())
        return false;

    price->Current += value;
    // With a target of 100 and 60 paid, a payment of 40 completes the price. If the level has
    // another open price, Buy still returns false.
    price->IsCompleted = price->Target <= price->Current;
    if (!PriceReached(_level))
        return false;

    // Raised before CompleteBuy, so overrides and OnBought listeners already see the new level.
    ++_level;
    CompleteBuy(true);
    return true;
}

void BasePointView::CompleteBuy(bool byPlayer)
{
    if (byPlayer)
        AnnouncePurchase(*this);
    // Set before OnBought is raised, so that its listeners find the station bought.
    _isBought = true;
    OnBought.Raise(*this);
}

void BasePointView::AnnouncePurchase(const BasePointView& reported)
{
    if (reported.PointId <= 0)
        return;
    // The first event names the reported station, the second this station's type and place; the
    // two stations may differ.
    _eventProvider->TriggerEvent(GameEvents::BuyPoint, {reported.RoomId, reported.PointId});
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::BuyPoint, {_type, _placeId});
}

bool BasePointView::PriceReached(int level) const
{
    // A level without prices counts as reached.
    return std::ranges::all_of(Prices,
                               [level](const PointPrice& price) { return price.Level != level || price.IsCompleted; });
}

bool BasePointView::PriceReached() const
{
    return std::ranges::all_of(Prices, &PointPrice::IsCompleted);
}

bool BasePointView::IsCap(int level) const
{
    return std::ranges::count(Prices, level, &PointPrice::Level) < level;
}

BasePointView::PointPrice* BasePointView::FirstPriceOfLevel()
{
    // The result points into Prices, so adding entries may invalidate it.
    const auto price = std::ranges::find(Prices, _level, &PointPrice::Level);
    return price == Prices.end() ? nullptr : &*price;
}

int BasePointView::GetRemainingMoney() const
{
    const auto price = std::ranges::find(Prices, _level, &PointPrice::Level);
    // Fractions are dropped: 12.7 paid gives 12.
    return price == Prices.end() ? 0 : TruncateToInt(price->Current);
}

std::string BasePointView::GetPriceText(int level) const
{
    if (IsCap(level))
        return "MAX";

    std::string text;
    for (const PointPrice& price : Prices)
    {
        if (price.Level == level && !price.IsCompleted)
            text += fmt::format("{0}", price.Target - price.Current);
    }
    return text;
}

std::string BasePointView::GetPriceText() const
{
    std::string text = "Buy";
    for (const PointPrice& price : Prices)
    {
        // Lists what is left to pay over all levels, not just the current one: a target of 100
        // with 30 paid shows 70.
        if (!price.IsCompleted)
            text += fmt::format("{0}<sprite name={1}>", price.Target - price.Current, EnumName(price.Type));
    }
    return text;
}

void BasePointView::LoadSave(const PointData& data)
{
    _region = data.Region;
    // The level must be restored first, because FirstPriceOfLevel searches by it.
    _level = data.Level;
    _isBought = data.IsBought;
    if (PointPrice* price = FirstPriceOfLevel())
        price->Current = static_cast<float>(data.RemainingMoney);

    if (_isBought)
        CompleteBuy(false);
    else
        Block();
    UpdateInfo();
}

void BasePointView::OnRankSystemInit()
{
    _rankSystem->OnInit.Remove(this, &BasePointView::OnRankSystemInit);
    if (!_lockedObject)
    {
        // Set directly, since HideLockedObject does nothing without a lock object.
        _isUnlock = true;
    }
    else if (_rankSystem->GetCurrentRank() >= _openPlayerLevel)
    {
        HideLockedObject();
    }
    else
    {
        _lockedObject->SetNeedLevel(_openPlayerLevel);
        _lockedObject->SetText(fmt::format("Level {0}", _openPlayerLevel));
        ShowLockedObject();
        // Listens only while locked. With an opening level of 5 and rank 3, reaching 4 changes
        // nothing and reaching 5 unlocks.
        _rankSystem->OnRankIncreased.Add(this, &BasePointView::OnLevelIncreased);
    }
}

void BasePointView::OnLevelIncreased(int level)
{
    if (level < _openPlayerLevel)
        return;

    // Removed at once, so a further rank does not move the camera again.
    _rankSystem->OnRankIncreased.Remove(this, &BasePointView::OnLevelIncreased);
    const SceneObject& sight = _unlockCameraPoint ? *_unlockCameraPoint : Object();
    // Looks at the unlock camera point if there is one, otherwise at the station itself.
    _gameCamera->TutorialMoveTo(sight.Position() + UNLOCK_CAMERA_OFFSET, UNLOCK_CAMERA_HOLD, false);
    _invokes->StartInvoke({this, &BasePointView::HideLockedObject}, UNLOCK_DELAY);
}

void BasePointView::ShowLockedObject()
{
    SetActive(_lockedObject, true);
}

void BasePointView::HideLockedObject()
{
    if (!_lockedObject)
        return;
    SetActive(_lockedObject, false);
    _isUnlock = true;
}

void BasePointView::PlayAnimation()
{
    if (_animation)
        _animation->Play();
}

GameProgress& BasePointView::CreateTimer(GameParamType type, float target, bool looped, Action completed)
{
    GameProgress& timer = _progresses->CreateProgress(*this, type, target, looped);
    timer.CompletedEvent.Add(std::move(completed));
    // Returned paused, so the caller has to call Play, and can hold it until it is needed.
    return timer.Pause();
}

void BasePointView::CreateParams(const PointLevelConfig& row)
{
    for (const ParamConfig& param : row.Params)
        _params->CreateParam(*this, param.ParamType, param.BaseValue);
}

float BasePointView::GetParamValue(GameParamType type)
{
    return _params->GetParamValue(*this, type);
}

const PointLevelConfig* BasePointView::FindRow(const BasePointConfig* config, int level)
{
    if (!config)
        return nullptr;
    const auto row = std::ranges::find(config->Levels, level, &PointLevelConfig::Level);
    return row == config->Levels.end() ? nullptr : &*row;
}

const PointLevelConfig* BasePointView::FirstRow(const BasePointConfig* config)
{
    // First in list order, whatever its level number.
    return config && !config->Levels.empty() ? &config->Levels.front() : nullptr;
}

float BasePointView::ValueOf(const PointLevelConfig* row, GameParamType type, float fallback)
{
    // Accepts the null of FindRow and FirstRow, so callers can chain them and still get the
    // fallback.
    if (!row)
        return fallback;
    const auto param = std::ranges::find(row->Params, type, &ParamConfig::ParamType);
    return param == row->Params.end() ? fallback : param->BaseValue;
}

void BasePointView::Describe(Fields& fields)
{
    fields.Optional("RoomId", RoomId);
    fields.Optional("PointId", PointId);
    fields.Required("_globalId", _globalId);
    fields.Required("_type", _type);
    fields.Optional("_startLevel", _startLevel);
    fields.Optional("Animation", _animation);
    fields.Optional("_placeId", _placeId);
    fields.Optional("_openPlayerLevel", _openPlayerLevel);
    fields.Optional("_lockedObject", _lockedObject);
    fields.Optional("_unlockCameraPoint", _unlockCameraPoint);
    fields.Optional("_roomExpandPoint", _roomExpandPoint);
    fields.Optional("_localConfig", _localConfig);
}

void BasePointView::OnDestruct()
{
    // Inactive zones are searched too, because a pay zone may be hidden when the station goes.
    for (InteractiveView* zone : Object().GetComponentsInChildren<InteractiveView>(Search::WithInactive))
        zone->Unsubscribe(*this);
    _rankSystem->OnInit.RemoveAll(this);
    _rankSystem->OnRankIncreased.RemoveAll(this);
    _progresses->RemoveProgresses(*this);
    _params->RemoveParams(*this);
}

} // namespace cellblock
