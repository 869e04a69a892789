/*
 * Runs a cell from its purchase to its daily use. SetConfig wires the zones, and CompleteBuy swaps
 * the pay zone for the entry zone. Prisoners then come in from the player, from police or through
 * CountPrisoner; _prisonerCount follows them, CheckFull reports a full cell, and OnFreePlace takes
 * one off when a seat reports itself free. A bubble explains refusals to the player. Separately,
 * an aggressive prisoner in _currentUnit is calmed when the player stops at the bars, with _mayHit
 * allowing one hit per entry.
 */
#include "game/stations/cells/BasePrisonCell.h"

#include "engine/device/IHaptics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameLayers.h"
#include "game/core/GameSystem.h"
#include "game/core/Numbers.h"
#include "game/core/PrettyPrint.h"
#include "game/progression/CameraLook.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/items/PointStorageView.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"

#include <algorithm>
#include <string_view>

namespace cellblock
{

namespace
{

constexpr float DEFAULT_CAPACITY = 5;
constexpr float STICK_HIT_TIME = 1.5f;

/// The value of the animator's "Hand" that swings the stick.
constexpr float STICK_HIT_POSE = 2;

/// Over the head of the officer who stands at the entry, above the MAX that shows over him when he leads all he can.
constexpr float REFUSAL_HEIGHT = 1.05f;

/// A bubble is sized for an icon; a line of words at half its size still reads, and covers less of the room.
constexpr float REFUSAL_SCALE = 0.5f;

// ShowRefusal indexes this with the CellRefusal value, so the keys must stand in the order of the
// enumerators.
constexpr std::string_view REFUSAL_TEXTS[] = {"", "CELL_NOT_HIS_KIND", "CELL_FULL"};

} // namespace

void BasePrisonCell::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Optional("_cellSide", _cellSide);
    fields.Required("_aiPoint", _aiPoint);
    // The fields _interactiveView and _storageView fill _payZone and _payStorage, which
    // PayingPoint dereferences without a test, so both are required.
    fields.Required("_interactiveView", _payZone);
    fields.Required("_prisonerEnterView", _prisonerEnterView);
    fields.Required("_storageView", _payStorage);
    fields.Required("_unitSkins", _unitSkins);
    fields.Required("_roomAssets", _roomAssets);
    fields.Optional("_NextinteractiveView", _nextInteractiveView);
    fields.Optional("IsFirstPoint", IsFirstPoint);
    fields.Optional("IsEnableOnStart", IsEnableOnStart);
    fields.Optional("_prisonIcon", _prisonIcon);
    fields.Required("_aggressivePoint", _aggressivePoint);
    fields.Optional("_blockColliderList", _blockColliderList);
    fields.Optional("_aggressiveInteractive", _aggressiveInteractive);
    fields.Optional("_icon", _icon);
    fields.Optional("_circle", _circle);
    fields.Optional("IsExpandArea", IsExpandArea);
    fields.Optional("_cameraLook", _cameraLook);
    fields.Optional("_cashierPointId", _cashierPointId);
}

void BasePrisonCell::SetConfig(const BasePointConfig* config)
{
    _seatView = Object().GetComponentsInChildren<PrisonerSeatView>();
    for (PrisonerSeatView* seat : _seatView)
    {
        seat->Show();
        seat->OnFree.Add(this, &BasePrisonCell::OnFreePlace);
    }

    _roomAssets->SetActive(false);
    ConnectZones();
    _prisonerEnterView->Hide();
    _payZone->Show();
    _maxPrisoners = TruncateToInt(ValueOf(FirstRow(config), GameParamType::Capacity, DEFAULT_CAPACITY));
    // Has to come before Open below, which sets _isBought for a cell that is enabled from the
    // start, first point or not.
    _isBought = _isBought && IsFirstPoint;
    _animProgress = &CreateTimer(GameParamType::Timer, STICK_HIT_TIME, true, {this, &BasePrisonCell::StopHitAnim});

    if (IsEnableOnStart)
        Open(false);
    EnableIcon();
    DisableCircle();
    PayingPoint::SetConfig(config);
    UpdateInfo();
}

void BasePrisonCell::ConnectZones()
{
    _prisonerEnterView->OnPlayerEnter.Add(this, &BasePrisonCell::OnEntryEnter);
    // The entry listens to all exits, not just the player's, because OnEntryExit also handles
    // prisoners who walk through.
    _prisonerEnterView->OnZoneExitAction.Add(this, &BasePrisonCell::OnEntryExit);
    PayWhenPlayerStops();
    if (_aggressiveInteractive)
    {
        _aggressiveInteractive->OnPlayerEnter.Add(this, &BasePrisonCell::OnAggressiveEnter);
        _aggressiveInteractive->OnPlayerExit.Add(this, &BasePrisonCell::OnAggressiveExit);
    }
}

void BasePrisonCell::OnDestruct()
{
    for (PrisonerSeatView* seat : _seatView)
        seat->OnFree.RemoveAll(this);
    // This also takes StartHitAnim off the player's OnPlayerStop, since all of this object's
    // listeners are removed there.
    PayingPoint::OnDestruct();
}

// Raises no OnFree and no tutorial event, so SetConfig can use it for a cell that is open from the
// start.
void BasePrisonCell::Open(bool byPlayer)
{
    RetirePayZone(byPlayer);

    // Whoever stands inside when it is bought, the officer who paid or those he leads, is put out through the bars.
    EnableBlockCollider(true);
    _prisonerEnterView->Show();
    _roomAssets->SetActive(true);
    _isBought = true;
}

void BasePrisonCell::CompleteBuy(bool byPlayer)
{
    // A cell completed without the player adds no waiting places and shows no confetti.
    if (byPlayer)
        AddWaitingPlaces();
    Open(byPlayer);
    PlayAnimation();
    ShowNextPoints(_nextInteractiveView);
    if (Type() == PointType::CellType2)
        _flags->Set(GameFlag::AllPrisonersUnlocked, true);

    // Open has set _isBought by now, so a listener that calls FindFor can already be given this
    // cell.
    OnFree.Raise(*this);
    if (!_flags->Has(GameFlag::TutorialPaused) || !_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyCell);
    SetActive(_payZone, false);
    PayingPoint::CompleteBuy(byPlayer);
}

void BasePrisonCell::AddWaitingPlaces()
{
    _gameSystem->AddPrisonersCount(IsExpandArea ? GameParamType::StayPointCountExpand : GameParamType::StayPointCount,
                                   static_cast<float>(WaitingPlacesAdded()));

    const auto isCourt = [](const NewAreaPoint& area) {
        return area.GetAreaPointType() == AreaPointType::JudicialRoom;
    };
    // The court only has to exist in this level; whether it is bought is not asked.
    if (IsExpandArea && _points->FindPoint<NewAreaPoint>(PointType::NewArea, isCourt))
        _flags->Set(GameFlag::Room3Opened, true);
}

bool BasePrisonCell::Accepts(UnitSkinType skin) const
{
    return std::ranges::find(_unitSkins, skin) != _unitSkins.end();
}

CellRefusal BasePrisonCell::RefusalOf(UnitSkinType skin) const
{
    // Kind comes before room, so a full cell of the wrong kind answers NotHisKind.
    if (!Accepts(skin))
        return CellRefusal::NotHisKind;
    return HaveEmptyPlace() ? CellRefusal::None : CellRefusal::Full;
}

BasePrisonCell* BasePrisonCell::FindFor(const PointsFactory& points, UnitSkinType skin, Vec3 near)
{
    BasePrisonCell* found = nullptr;
    std::pair<bool, float> foundRank;
    for (BasePointView* point : points.GetPoints())
    {
        auto* cell = dynamic_cast<BasePrisonCell*>(point);
        if (!cell || !cell->IsBought() || !cell->Accepts(skin))
            continue;

        // One that takes him now comes first, then the nearer.
        const std::pair rank{!cell->Takes(skin), SqrLength(cell->EntryZone().Object().Position() - near)};
        // Pairs compare the bool first and false sorts before true: a cell that takes him at
        // squared distance 90 beats one that does not at 4. If none takes him now, the nearest
        // that accepts his kind is returned; null means that no bought cell accepts the skin.
        if (!found || rank < foundRank)
        {
            found = cell;
            foundRank = rank;
        }
    }
    return found;
}

PrisonerSeatView* BasePrisonCell::GetFreeSeat() const
{
    return FindSeat(_seatView);
}

std::pair<int, int> BasePrisonCell::GetFillProgress() const
{
    // Free seats come first, then all seats: 5 seats with 2 taken give {3, 5}.
    return {static_cast<int>(std::ranges::count_if(_seatView, &SeatView::IsFree)), static_cast<int>(_seatView.size())};
}

void BasePrisonCell::OnEntryEnter()
{
    if (_blockCollision)
        return;

    // PayingPoint uses the same flag for the pay zone. It is set directly here, so the player's
    // shared flag stays as it is.
    _playerEnter = true;
    EnableBlockCollider(true);
    if (TryPutCriminal(*_player))
        _haptics->LightImpact();
}

void BasePrisonCell::OnEntryExit(Collider& other)
{
    if (IsPlayer(other))
    {
        _playerEnter = false;
        ShowRefusal(CellRefusal::None);
    }
    // Stands after the player's part, so his flag and bubble are cleared even while
    // _blockCollision is set.
    if (other.Layer() != GameLayers::AI_LAYER || _blockCollision)
        return;

    // Only his own prisoners go out of the zone into the cell. Whoever else it feels only passes by or sits in front,
    // and keeps the zone in which he is taken.
    auto* unit = other.Object().GetComponent<AIUnit>();
    if (unit && unit->Owner() == this)
        unit->OffCollider();
    if (_playerEnter)
        TryPutCriminal(*_player);
}

bool BasePrisonCell::TryPutCriminal(IUnitOwner& owner)
{
    const std::vector<AIUnit*> followers = _units->GetAllUnitsFromPlayer();
    if (followers.empty())
        return false;

    for (const AIUnit* unit : followers)
    {
        // The unit factory is given the skin, not the unit, so it may pick another follower of the
        // same kind.
        if (HaveEmptyPlace() && Accepts(unit->Skin) && _units->RemoveUnitFromOwner(*this, unit->Skin, owner))
        {
            ++_prisonerCount;
            _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::PutPrisoner, {1});
        }
    }
    CheckFull();

    // Those it leaves with him are all refused for one reason: it takes none of their kind, or it is full.
    CellRefusal refusal = CellRefusal::None;
    // Asks for the list again to get those left over. With none left the refusal stays None, which
    // hides an earlier bubble. Taking the max depends on None being the lowest enumerator.
    for (const AIUnit* unit : _units->GetAllUnitsFromPlayer())
        refusal = std::max(refusal, RefusalOf(unit->Skin));
    ShowRefusal(refusal);
    return _prisonerCount > 0;
}

void BasePrisonCell::ShowRefusal(CellRefusal refusal)
{
    // Remembered so that OnFreePlace can tell a bubble about a full cell from one about the wrong
    // kind.
    _shownRefusal = refusal;
    if (refusal == CellRefusal::None)
    {
        SetActive(_refusalBubble, false);
        return;
    }

    if (!_refusalBubble)
    {
        _refusalBubble = &_uiFactory->SpawnBubble();
        _refusalBubble->Object().SetLocalScale(Vec3(REFUSAL_SCALE));
    }
    SetActive(_refusalBubble, true);
    _refusalBubble->ShowText(_print->ToLocalized(REFUSAL_TEXTS[static_cast<int>(refusal)]));
    _refusalBubble->HideBG2();
    _refusalBubble->UpdatePosition(OnFloor(_prisonerEnterView->Object().Position()) + UP * REFUSAL_HEIGHT, {});
}

std::vector<AIUnit*> BasePrisonCell::TryPutCriminalFromPolice(IUnitOwner& owner)
{
    std::vector<AIUnit*> putIn;
    // Iterates over a copy, since MoveToCell may change the owner's list.
    for (AIUnit* unit : std::vector<AIUnit*>(_units->GetAllUnitsByOwner(owner)))
    {
        if (!HaveEmptyPlace() || !Accepts(unit->Skin))
            continue;

        ++_prisonerCount;
        putIn.push_back(unit);
        unit->MoveToCell(*this);
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::PutPrisoner, {1});
    }
    CheckFull();
    return putIn;
}

// Tests neither kind nor room; the caller answers for both.
void BasePrisonCell::CountPrisoner()
{
    ++_prisonerCount;
    CheckFull();
}

void BasePrisonCell::CheckFull()
{
    if (HaveEmptyPlace())
        return;
    SetActive(_prisonIcon, false);
    // Raised at each call while the cell is full, not just when it fills up, so listeners must
    // bear repeats.
    OnFull.Raise();
}

void BasePrisonCell::OnFreePlace()
{
    // Lowered before OnFree is raised, so listeners see the new count.
    --_prisonerCount;
    if (_shownRefusal == CellRefusal::Full)
        ShowRefusal(CellRefusal::None);
    SetActive(_prisonIcon, true);
    OnFree.Raise(*this);
}

SceneObject& BasePrisonCell::GetAggressiveInteractivePoint() const
{
    return _aggressiveInteractive ? _aggressiveInteractive->Object() : *_aiPoint;
}

void BasePrisonCell::StartAggressiveEvent()
{
    EnableCircle();
    AggressiveEventStart.Raise(*this);

    // A player who already stands at the bars should not have to walk away and come back.
    if (_mayHit)
        OnAggressiveEnter();
}

void BasePrisonCell::StopAggressiveEvent()
{
    DisableCircle();
    AggressiveEventStop.Raise(*this);
}

void BasePrisonCell::OnAggressiveEnter()
{
    // Set without a prisoner too; StartAggressiveEvent relies on it to find the player already
    // here.
    _mayHit = true;
    if (_currentUnit)
        _player->OnPlayerStop.AddOnce(this, &BasePrisonCell::StartHitAnim);
}

void BasePrisonCell::OnAggressiveExit()
{
    if (_animProgress->IsActive())
        StopHitAnim();
    _player->OnPlayerStop.Remove(this, &BasePrisonCell::StartHitAnim);
    _mayHit = false;
}

void BasePrisonCell::StartHitAnim()
{
    // Uses up the permission, so stopping again does nothing until the zone is entered anew.
    if (!std::exchange(_mayHit, false))
        return;

    _animProgress->Play();
    _player->ChangeAnimatorFloat(AnimationFloat::Hand, STICK_HIT_POSE);
    _player->EnableWeapon(true);
    // The prisoner is calmed as the swing begins, so leaving early cuts short just the animation.
    CalmPrisoner();
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::AppeasedPrisoner);
}

void BasePrisonCell::StopHitAnim()
{
    _player->ChangeAnimatorFloat(AnimationFloat::Hand, 0);
    _player->EnableWeapon(false);
    // Leaves the timer ready for the next Play. Its target is above 0, so Reset does not complete
    // it again.
    _animProgress->Reset().Pause();
}

void BasePrisonCell::CalmPrisoner()
{
    if (!_currentUnit)
        return;
    _currentUnit->BackToCell();
    // Cleared so that a second call neither sends him back nor counts the task twice.
    _currentUnit = nullptr;
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::AppeasedPrisoner);
}

void BasePrisonCell::EnableIcon()
{
    SetActive(_icon, true);
}

void BasePrisonCell::DisableIcon()
{
    SetActive(_icon, false);
}

void BasePrisonCell::EnableCircle()
{
    SetActive(_circle, true);
}

void BasePrisonCell::DisableCircle()
{
    SetActive(_circle, false);
}

// The list is optional; an empty one makes this do nothing.
void BasePrisonCell::EnableBlockCollider(bool enabled)
{
    for (Collider* collider : _blockColliderList)
        collider->SetEnabled(enabled);
}

void BasePrisonCell::LaunchCameraLook()
{
    // A cell may lack a camera look, as the field is optional.
    if (_cameraLook)
        _cameraLook->Launch();
}

void BasePrisonCell::HideArrow()
{
    _targetArrow->Hide(false);
    _targetArrow->Clear();
}

} // namespace cellblock
