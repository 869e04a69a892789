/*
 * Runs a judge's bench. A convict comes from the player's followers or from another owner, and
 * Hear makes him the current unit, counts him and subscribes to his events. RequestResource then
 * opens the wait for one item, and OnItemArrived resumes his judgement; his events knock the gavel
 * and play the verdict's effect. The count falls when a seat becomes free, but the subscriptions
 * end when he leaves the prisoner zone, so neither step may be taken as a sign of the other.
 */
#include "game/stations/court/JudgePoint.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameLayers.h"
#include "game/core/Numbers.h"
#include "game/core/Random.h"
#include "game/services/ads/InterRepeatSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/court/ConvictedSeatView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/ui_framework/AnimationEventsSender.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

#include <algorithm>
#include <array>

namespace cellblock
{

void JudgePoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_interactiveView", _payZone);
    fields.Required("_prisonerEnterView", _prisonerEnterView);
    fields.Required("_itemInteractiveView", _itemInteractiveView);
    fields.Required("_storageView", _payStorage);
    fields.Required("_itemStorage", _itemStorage);
    fields.Required("_roomAssets", _roomAssets);
    fields.Optional("_NextinteractiveView", _nextInteractiveView);
    fields.Required("_judgeAnimator", _judgeAnimator);
    fields.Required("_effects", _effects);
    // PlayEffects indexes this list with 0 and 1, so both entries have to exist.
    fields.Check(_effects.size() == 2, "_effects", "expected one for each of the two verdicts");
    fields.Optional("IsFirstPoint", IsFirstPoint);
    fields.Optional("_prisonIcon", _prisonIcon);
    fields.Optional("_hammer", _hammer);
    fields.Optional("_handHammer", _handHammer);
    fields.Required("_animationEventsSender", _animationEventsSender);
    fields.Optional("IsEnableOnStart", IsEnableOnStart);
    fields.Required("_bubblePos", _bubblePos);
    fields.Required("_putResourcePoint", _putResourcePoint);
}

void JudgePoint::SetConfig(const BasePointConfig* config)
{
    _seatView = Object().GetComponentsInChildren<ConvictedSeatView>();
    for (ConvictedSeatView* seat : _seatView)
    {
        // Show marks the seat free without raising OnFree, so setup does not run OnFreePlace and
        // the count is not lowered.
        seat->Show();
        seat->OnFree.Add(this, &JudgePoint::OnFreePlace);
    }

    _animationEventsSender->AssignListener(*this);
    IsCanCame = true;
    SetActive(_handHammer, false);
    _roomAssets->SetActive(false);
    ConnectZones();
    SetActive(_prisonerEnterView, false);
    SetActive(_payZone, IsFirstPoint);
    SetActive(_prisonIcon, false);
    _maxPrisoners = TruncateToInt(ValueOf(FirstRow(config), GameParamType::Capacity, 1));

    // The bubble is spawned once and used again if SetConfig runs another time.
    if (!_bubble)
        _bubble = &_uiFactory->SpawnBubble();
    HideBubble();

    // Has to come after the lines that hide the room, the prisoner zone and the icons, or they
    // would undo the opening.
    if (IsEnableOnStart)
        Open(false);
    PayingPoint::SetConfig(config);
    UpdateInfo();
}

// One flag says whether the player is in any of the three zones.
void JudgePoint::ConnectZones()
{
    _prisonerEnterView->OnPlayerEnter.Add(this, &JudgePoint::OnPrisonerZoneEnter);
    // This event passes the collider that left, because the handler deals with convicts who walk
    // out as well as with the player.
    _prisonerEnterView->OnZoneExitAction.Add(this, &JudgePoint::OnPrisonerZoneExit);
    PayWhenPlayerStops();
    _itemInteractiveView->OnPlayerEnter.Add(this, &JudgePoint::OnItemZoneEnter);
    _itemInteractiveView->OnPlayerExit.Add(this, [this] { _playerEnter = false; });
    _items->OnEndTransactionFromTo.Add(this, &JudgePoint::OnItemArrived);
}

void JudgePoint::OnDestruct()
{
    // The item factory, the convict and the seats hold callbacks into this point, so they are
    // removed before the base class tears it down.
    _items->OnEndTransactionFromTo.RemoveAll(this);
    if (_currentUnit)
        StopListeningTo(*_currentUnit);
    for (ConvictedSeatView* seat : _seatView)
        seat->OnFree.RemoveAll(this);
    PayingPoint::OnDestruct();
}

void JudgePoint::Open(bool byPlayer)
{
    _isBought = true;
    RetirePayZone(byPlayer);
    SetActive(_prisonIcon, true);
    SetActive(_prisonerEnterView, true);
    _roomAssets->SetActive(true);
    ShowNextPoints(_nextInteractiveView);
    // Tells listeners that the bench can now take a convict, although no seat has changed.
    OnFree.Raise(*this);
}

void JudgePoint::CompleteBuy(bool byPlayer)
{
    Open(byPlayer);
    PlayAnimation();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyCell);
    SetActive(_payZone, false);
    PayingPoint::CompleteBuy(byPlayer);
}

ConvictedSeatView* JudgePoint::GetFreeSeat() const
{
    return FindSeat(_seatView);
}

void JudgePoint::OnPrisonerZoneEnter()
{
    _playerEnter = true;
    if (TryPutCriminal())
        _items->Vibrate();
}

void JudgePoint::OnPrisonerZoneExit(Collider& other)
{
    if (IsPlayer(other))
        _playerEnter = false;

    auto* unit = other.Layer() == GameLayers::AI_LAYER ? other.Object().GetComponent<AIUnit>() : nullptr;
    if (!unit)
        return;
    // A convict is heard until he walks off the dock, whether or not a later hand-over has taken his place since:
    // one who kept his ties would knock this gavel when he is next judged at the other bench.
    StopListeningTo(*unit);
    // Only his own convicts walk off the dock; one who waits on the pew in front of it keeps the zone in which he is
    // taken.
    if (unit->Owner() == this)
        unit->OffCollider();
    // A player who is still inside with followers gets another try here, since otherwise this
    // class takes from him only when he enters.
    if (_playerEnter)
        TryPutCriminal();
}

bool JudgePoint::TryPutCriminal()
{
    const std::vector<AIUnit*>& followers = _units->GetAllUnitsFromPlayer();
    if (followers.empty() || !HaveEmptyPlace())
        return false;

    // The order of the followers decides: with a prisoner of another kind first and two convicts
    // behind him, the second follower is taken.
    const auto convict = std::ranges::find(followers, UnitSkinType::Convicted, &AIUnit::Skin);
    Hear(convict == followers.end() ? nullptr : *convict);
    return true;
}

AIUnit* JudgePoint::TryPutCriminalFromPolice(IUnitOwner& owner)
{
    const std::vector<AIUnit*>& led = _units->GetAllUnitsByOwner(owner);
    if (led.empty() || !HaveEmptyPlace())
        return nullptr;

    // Takes the first unit without looking at his skin, so the caller must pass an owner who leads
    // convicts.
    AIUnit* convict = led.front();
    Hear(convict);
    return convict;
}

void JudgePoint::Hear(AIUnit* convict)
{
    _currentUnit = convict;
    if (!convict)
        return;

    // Counted and subscribed before MoveToJudge, so that whatever runs during that call sees the
    // place as taken and his events are heard.
    ++_prisonerCount;
    convict->OnJudgement.AddOnce(this, &JudgePoint::PlayEffects);
    convict->OnAdjudication.AddOnce(this, &JudgePoint::PlayJudgeAnimation);
    convict->MoveToJudge(*this);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::ConvictCriminal);
    // With a capacity of 1 the first convict brings the count to 1, which hides the icons and
    // raises OnFull; with 2 that waits for the second.
    if (!HaveEmptyPlace())
    {
        SetActive(_prisonIcon, false);
        OnFull.Raise();
    }
}

void JudgePoint::StopListeningTo(AIUnit& convict)
{
    convict.OnJudgement.RemoveAll(this);
    convict.OnAdjudication.RemoveAll(this);
}

void JudgePoint::RequestResource()
{
    // The resource is picked before the bubble is shown, because the bubble reads its name from
    // the storage.
    SetJudgeResource();
    ShowBubble();
    _canSpendResource = true;
    IsCanCame = true;
}

void JudgePoint::SetJudgeResource()
{
    _itemStorage->SetStorageParamType(_random->RandomValue(JudgePoint::EXHIBITS));
}

void JudgePoint::ShowBubble()
{
    SetActive(_bubble, true);
    _bubble->Show(EnumName(_itemStorage->ParamType()), true);
    _bubble->HideBG2();
    _bubble->SetPosition(_bubblePos->Position());
    _bubble->Object().SetRotation(_bubblePos->LocalRotation());
}

void JudgePoint::HideBubble()
{
    SetActive(_bubble, false);
}

void JudgePoint::OnItemZoneEnter()
{
    _playerEnter = true;
    const GameParamType wanted = _itemStorage->ParamType();
    // Nothing moves unless the judge is waiting and the player carries the wanted type; then one
    // item is sent.
    if (!_canSpendResource || _items->GetItemCountFromPlayer(wanted) == 0)
        return;

    _items->LateMoveItemsFromPlayer(*_itemStorage, wanted, 1, true);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::Wait);
}

bool JudgePoint::PlaceItem(IStorage& storage, GameParamType itemType)
{
    // He goes on waiting unless the right thing is really on its way: nobody would ever bring it otherwise.
    if (!_canSpendResource || itemType != _itemStorage->ParamType() ||
        _items->MoveItemsFromTo(storage, *_itemStorage, itemType, 1, true) == 0)
        return false;

    // The wait ends when the item sets off, not when it arrives, so a second call cannot send
    // another one meanwhile.
    _canSpendResource = false;
    return true;
}

void JudgePoint::OnItemArrived(CollectableItem& item, IStorage*, IStorage* to)
{
    // Only an item of the wanted type that ends in this judge's storage counts. _canSpendResource
    // is not tested, as PlaceItem has already cleared it by then.
    if (to != _itemStorage || item.Type() != _itemStorage->ParamType())
        return;

    _canSpendResource = false;
    if (_currentUnit)
        _currentUnit->JudgeProgressResume();
    _interRepeatSystem->ShowInter(AdPlacement::Room3PointJudgeComplete);
    OnGotItem.Raise();
}

void JudgePoint::OnFreePlace()
{
    // Runs when a seat goes from taken to free, so a full bench of 1 drops to 0. _currentUnit is
    // left as it is until the next Hear.
    --_prisonerCount;
    SetActive(_prisonIcon, true);
    OnFree.Raise(*this);
}

void JudgePoint::PlayJudgeAnimation()
{
    _judgeAnimator->SetTrigger("Knock");
}

void JudgePoint::PlayEffects(AIUnit& convict)
{
    // Without a verdict there is neither an effect nor a tutorial event.
    if (convict.ConvictedUnitType() == ConvictedType::None)
        return;

    const bool isGuilty = convict.ConvictedUnitType() == ConvictedType::Convicted;
    if (isGuilty)
        convict.SetLayerWeight(1, 1);
    // Convicted plays entry 0, and any other verdict that gets this far plays entry 1.
    _effects[isGuilty ? 0 : 1]->Play();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GivesJudgeItem);
}

void JudgePoint::ExecuteEvent(AnimationEventType event)
{
    if (event != AnimationEventType::Take && event != AnimationEventType::Put)
        return;
    // The two hammers take turns: Take hides _hammer and shows _handHammer, and Put swaps them
    // back. SetConfig starts with _handHammer hidden.
    SetActive(_hammer, event == AnimationEventType::Put);
    SetActive(_handHammer, event == AnimationEventType::Take);
}

} // namespace cellblock
