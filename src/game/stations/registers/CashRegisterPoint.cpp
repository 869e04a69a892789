/*
 * Runs a cash register: its queue, its goods and the service by a cashier or the player. A unit
 * reaching the head of the queue brings one hidden item into the goods storage. While somebody
 * stands in the service zone, a timer calls OnGiveItem, which hands the item to the unit in the
 * serving place and raises OnServe. When the head unit leaves, Replace moves the others up. The
 * two presence flags, for cashier and player, decide whether the timer runs.
 */
#include "game/stations/registers/CashRegisterPoint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameLayers.h"
#include "game/core/GameSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/CameraLook.h"
#include "game/progression/GameCamera.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/units/base/BaseUnitView.h"
#include "game/units/staff/AIPoliceSystem.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// How often the pile is collected while the player stands on it.
constexpr float PILE_CHECK_INTERVAL = 0.5f;

} // namespace

void CashRegisterPoint::SetConfig(const BasePointConfig* config)
{
    // Without a row for the current level the register is left unset: no zone handlers, no timers,
    // no queue.
    const PointLevelConfig* row = FindRow(config, _gameSystem->Level());
    if (!row)
        return;

    BasePointView::SetConfig(config);
    CreateParams(*row);
    _isBought = true;
    IsFree = true;

    _interactiveView->OnZoneEnterAction.Add(this, &CashRegisterPoint::OnServiceEnter);
    _interactiveView->OnZoneExitAction.Add(this, &CashRegisterPoint::OnServiceExit);
    _moneyInteractive->OnPlayerEnter.Add(this, &CashRegisterPoint::OnPileEnter);
    _moneyInteractive->OnPlayerExit.Add(this, [this] { _playerEnter = false; });

    // Created here but started by StartServing, when somebody comes to serve.
    _progressGives = &CreateTimer(GameParamType::Timer, GetParamValue(GameParamType::Timer), true,
                                  {this, &CashRegisterPoint::OnGiveItem});
    // Runs from the start, because money may land while the player already stands on the pile and
    // no new enter event would come.
    CreateTimer(GameParamType::CheckRewardTimer, PILE_CHECK_INTERVAL, true, {this, &CashRegisterPoint::GetReward})
        .Play();
    _checkServeIndicator =
        &CreateTimer(GameParamType::DelayInIndicateServeCustomers, _balance->DelayServeIndicator.Delay, true,
                     {this, &CashRegisterPoint::ShowServeIndicator});
    ConnectQueue();
}

void CashRegisterPoint::ConnectQueue()
{
    // The order of the children is the order of the queue: the front one is the head, and Replace
    // moves units by index. OnGiveItem finds the served place by its number instead, so the first
    // child has to be the one numbered SERVING_PLACE.
    _prisonerStayPoints = Object().GetComponentsInChildren<AIUnitStayPoint>();
    for (AIUnitStayPoint* place : _prisonerStayPoints)
    {
        place->SetCashRegister(*this);
        place->IsFree = true;
    }
    // Calling front() on an empty vector is undefined, so a register without places stops here.
    if (_prisonerStayPoints.empty())
        return;

    // Only the head is wired: a unit leaving a place further back does not move the queue, and a
    // unit arriving there brings no item.
    AIUnitStayPoint* head = _prisonerStayPoints.front();
    head->OnLiving.AddOnce(this, &CashRegisterPoint::Replace);
    head->OnPrisonerCame.AddOnce(this, &CashRegisterPoint::SpawnItem);
    OnServe.AddOnce(head, &AIUnitStayPoint::Serve);
}

void CashRegisterPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_aiPoint", _aiPoint);
    fields.Required("_interactiveView", _interactiveView);
    fields.Required("_moneyInteractive", _moneyInteractive);
    fields.Required("_storage", _storage);
    fields.Required("_itemStorage", _itemStorage);
    fields.Required("_maxSoft", _maxSoft);
    fields.Required("_rewardCasePoint", _rewardCasePoint);
    fields.Optional("_cameraLook", _cameraLook);
    fields.Optional("_softReceivedPlace", _softReceivedPlace);
    fields.Optional("_incomeRelatedParam", _incomeRelatedParam);
    fields.Optional("_servMoneyVFX", _servMoneyVFX);
}

void CashRegisterPoint::OnDestruct()
{
    // The head place was subscribed in ConnectQueue; the list is emptied before the base class
    // tears down the point.
    OnServe.Clear();
    BasePointView::OnDestruct();
}

void CashRegisterPoint::Buy()
{
    Object().SetActive(true);
    _isBought = true;
    IsFree = true;
}

void CashRegisterPoint::Block()
{
    // Switches off the whole object, and with it the queue places beneath it.
    Object().SetActive(false);
}

Vec3 CashRegisterPoint::GetPosition() const
{
    return _aiPoint->Position();
}

AIUnitStayPoint* CashRegisterPoint::GetFreeAIUnitStayPoint()
{
    // Unlike GetFirstFreePoint, this does not ask whether the place is bought.
    const auto place = std::ranges::find_if(_prisonerStayPoints, &AIUnitStayPoint::IsFree);
    return place == _prisonerStayPoints.end() ? nullptr : *place;
}

AIUnitStayPoint* CashRegisterPoint::GetFirstFreePoint() const
{
    const auto place = std::ranges::find_if(_prisonerStayPoints, [](const AIUnitStayPoint* candidate) {
        return candidate->IsBought() && candidate->IsFree;
    });
    return place == _prisonerStayPoints.end() ? nullptr : *place;
}

float CashRegisterPoint::GetIncomeMultiplier() const
{
    return _upgrades->GetParamValue(_incomeRelatedParam);
}

void CashRegisterPoint::LaunchCameraLook()
{
    if (_cameraLook)
        _cameraLook->Launch();
}

void CashRegisterPoint::SpawnCashier()
{
    _aiPoliceSystem->SpawnPoliceMan(UnitType::AICashier, true);
}

void CashRegisterPoint::Replace()
{
    // Goes from the front backwards, so each place has been told to empty before the next unit is
    // sent there. With A gone and B and C waiting, B goes to place 0, then C to place 1. An empty
    // place is skipped by ReplaceUnit.
    for (std::size_t i = 1; i < _prisonerStayPoints.size(); ++i)
        _prisonerStayPoints[i]->ReplaceUnit(*_prisonerStayPoints[i - 1]);
}

void CashRegisterPoint::SpawnItem()
{
    CollectableItem& item = _items->SpawnItem(*_itemStorage, _itemStorage->ParamType());
    // Stays hidden until MoveItemToPrisoner shows it at the moment of handing over.
    item.Object().SetActive(false);
    _items->MoveItem(ItemBehaviorType::MoveJump, item, *_itemStorage);
    if (!_flags->Has(GameFlag::TutorialSaveStep8) && !_playerCashRegisterEnter)
        _checkServeIndicator->Play();
}

void CashRegisterPoint::ShowServeIndicator()
{
    if (!_cashierEnter)
        SetActive(_servMoneyVFX, true);
}

void CashRegisterPoint::OnServiceEnter(Collider& other)
{
    if (other.Layer() == GameLayers::CASHIER_LAYER)
    {
        // Set before StartServing, since OnGiveItem serves nobody while both presence flags are
        // false.
        _cashierEnter = true;
        StartServing();
    }
    else if (IsPlayer(other))
    {
        OnPlayerComes();
    }
}

void CashRegisterPoint::OnServiceExit(Collider& other)
{
    if (other.Layer() == GameLayers::CASHIER_LAYER)
        _cashierEnter = false;
    else if (IsPlayer(other))
        OnPlayerGoes();
}

void CashRegisterPoint::OnPlayerComes()
{
    _items->Vibrate();
    _playerCashRegisterEnter = true;
    if (!_flags->Has(GameFlag::ContinueGame) && _playerArrow->BodyArrow().IsActiveSelf())
        _playerArrow->Hide(false);
    // The cashier's timer is already running, so the player's arrival must not hand out an extra
    // item.
    if (_cashierEnter)
        return;

    StartServing();
    if (!_flags->Has(GameFlag::TutorialSaveStep8))
    {
        _checkServeIndicator->Reset().Pause();
        SetActive(_servMoneyVFX, false);
    }
}

void CashRegisterPoint::OnPlayerGoes()
{
    _playerCashRegisterEnter = false;
    if (!_playerArrow->BodyArrow().IsActiveSelf())
        _playerArrow->ShowLastTarget();
    // With a cashier still present, service goes on without the player.
    if (!_cashierEnter)
        _progressGives->Reset().Pause();
}

void CashRegisterPoint::StartServing()
{
    // Serves at once, so that the first unit does not wait a full timer period.
    OnGiveItem();
    _progressGives->Play();
}

void CashRegisterPoint::OnGiveItem()
{
    // Skips this turn but leaves the timer running, so service resumes when the camera has
    // stopped.
    if (_gameCamera->IsMoving())
        return;
    if (!_playerCashRegisterEnter && !_cashierEnter)
    {
        _progressGives->Reset().Pause();
        return;
    }

    const auto place = std::ranges::find(_prisonerStayPoints, AIUnitStayPoint::SERVING_PLACE, &IAIUnitPoint::PlaceId);
    BaseUnitView* unit = place == _prisonerStayPoints.end() ? nullptr : (*place)->CurrentUnit();
    if (!unit)
        return;

    // The item is handed over before OnServe, because that event can make the unit leave the
    // place.
    const bool gotItem = MoveItemToPrisoner(*unit);
    OnServe.Raise();
    SetActive(_servMoneyVFX, false);

    // A car policeman takes no item: he is served when OnServe makes him leave.
    const bool isServed = gotItem || (*place)->CurrentUnit() != unit;
    // The task counts only what the player serves alone; with a cashier in the zone it is not
    // raised, even if the player stands there too.
    if (isServed && !_cashierEnter)
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::ServeCriminal);
}

bool CashRegisterPoint::MoveItemToPrisoner(BaseUnitView& unit)
{
    const GameParamType type = _itemStorage->ParamType();
    const CollectableItemsFactory::Items& goods = _items->GetItemFromParent(*_itemStorage, type);
    // No goods, or a unit without storage, counts as no item given; OnGiveItem still raises
    // OnServe.
    if (goods.empty() || !unit.Storage())
        return false;

    goods.front()->Object().SetActive(true);
    if (_items->MoveItemsFromTo(*_itemStorage, *unit.Storage(), type, 1, true) == 0)
        return false;
    if (_cashierEnter)
        ++_prisonerStayPoints.front()->CashierOrderCount;
    return true;
}

} // namespace cellblock
