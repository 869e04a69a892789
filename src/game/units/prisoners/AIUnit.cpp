/*
 * Runs the life of a pooled person, along with its look, bubble and mood. Reinitialize begins a
 * life from a balance row: it resets what the last one changed, sets up the role by Skin and sends
 * the unit on its way. Release ends that life by dropping subscribers, pausing timers and clearing
 * _life. The countdown and timers are made when a role first needs them and kept for later lives,
 * so their callbacks are added once. The sad timer and the hiding timer take turns: one shows the
 * crying emotion, the other takes it away.
 */
#include "game/units/prisoners/AIUnit.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Numbers.h"
#include "game/core/Random.h"
#include "game/core/balance/UnitConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/CameraLook.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/SeatView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/FxFactory.h"
#include "game/ui_framework/UIFactory.h"
#include "game/ui_framework/VisualView.h"
#include "game/units/base/RegisterPlaces.h"

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr float MOVEMENT_CHECK_INTERVAL = 0.1f;
constexpr float BUBBLE_HEIGHT = 0.3f;

/// The time in the cell of the angry prisoner that a resumed tutorial puts there, before upgrades.
constexpr float TUTORIAL_CELL_TIME = 4;

// Ranges of whole seconds, without their upper ends.
constexpr int MIN_PATIENCE = 12;
constexpr int MAX_PATIENCE = 30;
constexpr int MIN_SADNESS = 3;
constexpr int MAX_SADNESS = 10;

} // namespace

void AIUnit::SetOwner(IUnitOwner& owner, bool saveOwner)
{
    _life.Owner = &owner;
    if (saveOwner)
        _life.SavedOwner = &owner;
}

int AIUnit::GetIncome() const
{
    // The product is truncated, not its factors: a parameter of 1.5 with 3 pieces gives 4.5 and so
    // 4.
    return TruncateToInt(_upgradePlayerSystem->GetParamValue(GameParamType::Room1Income) * _life.SoftCount);
}

void AIUnit::Reinitialize(const UnitConfig& config, Vec3 from, Vec3 target, Quat rotation)
{
    // Row and role come first, since SetUpRole and SetUnitSkin below read them. The row is kept by
    // address and must outlive this life.
    _unitConfig = &config;
    Skin = config.Skin;
    OnCollider();
    SetDefaultObstacleRadius();
    CreateParameters(false);
    SetLayerWeight(CARRY_LAYER, 0);
    SetUpRole();

    _items->OnEndTransactionFromTo.AddOnce(this, &AIUnit::OnItemArrived);
    NormalizeSpeed();
    SetActive(_selectCycle, false);
    SetActive(_plate, false);
    SetUnitSkin();

    IsVIP = false;
    SetActive(_vipPrisonerVisual, false);
    _boosts->BoostStateChangedEvent.AddOnce(this, &AIUnit::OnBoostStateChanged);
    // The event tells of changes, so a unit that appears while the boost is already running has to
    // ask for it. This comes after IsVIP is cleared, or the mark would be lost again.
    if (Boost* boost = _boosts->GetAdBoost(AdPlacement::BoostPrisoner))
        OnBoostStateChanged(*boost);

    // The last argument is true for Prisoner1 and Prisoner2; the tutorial prisoner, the brute and
    // the jester get false, as do the other roles.
    GoTo(from, target, rotation, IsPrisoner());
}

void AIUnit::Release()
{
    // The subscribers belong to this life; left in place, they would hear of the next person made
    // from this object.
    for (Event<AIUnit&>* event : {&OnLeaving, &OnAdjudication, &OnJudgement, &OnDecreaseCounter, &OnMoveToCell})
        event->Clear();
    OnPlayerTakeCriminal.Clear();
    OnChangeOwner.Clear();
    OnReplace.Clear();
    _items->OnEndTransactionFromTo.RemoveAll(this);
    _boosts->BoostStateChangedEvent.RemoveAll(this);

    // A call still pending would otherwise turn the unit civil in its next life.
    _invoke->CancelInvoke({this, &AIUnit::TurnCivil}, true);
    for (GameProgress* timer : {_checkMovement, _sadProgress, _hideEmojiProgress})
    {
        // Null in a unit that has not yet had a role which needs the timer, such as one that has
        // just been a visitor.
        if (timer)
            timer->Pause();
    }
    if (_countdown)
    {
        _countdown->Pause();
        _countdown->RemoveBar();
    }

    // The member becomes null in the same step, so the next SetUpPrisoner spawns a bubble instead
    // of using one that was given back.
    _uiFactory->RemoveBubble(std::exchange(_bubble, nullptr));
    SetEmojiState(EmotionState::None);
    SetActive(_vipPrisonerVFX, false);
    _navMeshAgent->SetEnabled(false);
    // Forgets owner, seat, cell, queue place and flags at once, and turns StayRotation back to 180
    // degrees. A new member of Life needs no line here.
    _life = {};
}

void AIUnit::SetUpRole()
{
    switch (Skin)
    {
    case UnitSkinType::Prisoner1:
    case UnitSkinType::Prisoner2:
    case UnitSkinType::Prisoner_Brute:
    case UnitSkinType::Prisoner_Jester:
        SetUpPrisoner(Skin);
        // SetUpPrisoner has just shown the bubble, so the brute and the jester have theirs hidden
        // after it.
        SetActive(_bubble, !IsVipLook());
        StartSadTimer();
        break;
    case UnitSkinType::PrisonerTutorial:
        // Looks like a Prisoner2 in the bubble but gets no sad timer, so he does not start to cry
        // from waiting.
        SetUpPrisoner(UnitSkinType::Prisoner2);
        break;
    case UnitSkinType::Convicted:
        SetUpPrisoner(UnitSkinType::Prisoner1);
        _life.CashRegister = _pointsFactory->GetCashierPointById(RegisterPlaces::COURT);
        break;
    case UnitSkinType::Visitor:
        _life.CashRegister = _pointsFactory->GetCashierPointById(RegisterPlaces::VISITORS);
        break;
    case UnitSkinType::PoliceMan:
        break;
    default:
        GetLog().Info("Unknown UnitSkinType");
    }
    // Left at 0 pieces when the row has no such parameter.
    _life.SoftCount = TruncateToInt(ConfigValue(GameParamType::Soft, 0));
}

void AIUnit::SetUpPrisoner(UnitSkinType shownInBubble)
{
    // The countdown stands for the movement check too, as both are made here together. On reuse
    // this is skipped, since adding the callbacks again would make them run twice.
    if (!_countdown)
    {
        _checkMovement = &_progresses->CreateProgress(*this, GameParamType::CheckMovement, MOVEMENT_CHECK_INTERVAL);
        _checkMovement->CompletedEvent.Add(this, &AIUnit::CheckMovement);
        _countdown.emplace(*this, _pbOffset);
        _countdown->OnSecond.Add(this, &AIUnit::OnCountdownSecond);
        _countdown->OnFinished.Add(this, &AIUnit::OnCountdownFinished);
    }
    _checkMovement->Play();
    _countdown->TakeBar();
    // With the flag set, the fixed tutorial time replaces the usual cell time, still less what the
    // upgrades save.
    _countdown->Set(_flags->Has(GameFlag::TutorialSaveStep16) ? Shortened(TUTORIAL_CELL_TIME) : CellTime());

    if (!_bubble)
        _bubble = &_uiFactory->SpawnBubble();
    // A bubble that is still held may have been hidden by HideProgressBar.
    SetActive(_bubble, true);
    _bubble->Show(EnumName(shownInBubble), true);
    _bubble->SetPosition(OnFloor(Object().Position()) + UP * BUBBLE_HEIGHT);
    _bubble->HideBG();
}

void AIUnit::StartSadTimer()
{
    if (!_sadProgress)
    {
        _sadProgress = &_progresses->CreateProgress(*this, GameParamType::SadTimer, MIN_PATIENCE);
        _sadProgress->CompletedEvent.Add(this, &AIUnit::OnSad);
        _hideEmojiProgress = &_progresses->CreateProgress(*this, GameParamType::HideEmojiTimer, MIN_SADNESS);
        _hideEmojiProgress->CompletedEvent.Add(this, &AIUnit::OnHideEmoji);
    }
    // Patience is drawn anew for each life, from 12 to 29 whole seconds. The crying time, 3 to 9,
    // is set now but stays paused until OnSad plays it.
    _sadProgress->Play().SetTarget(static_cast<float>(_random->Range(MIN_PATIENCE, MAX_PATIENCE)));
    _hideEmojiProgress->Pause().SetTarget(static_cast<float>(_random->Range(MIN_SADNESS, MAX_SADNESS)));
}

void AIUnit::OnSad()
{
    // Crying is for those who wait outside a cell; in other states the run-out timer changes
    // nothing.
    if (State() != UnitState::Waiting || _life.Cell)
        return;

    _hideEmojiProgress->Play();
    SetEmojiState(EmotionState::SadCry, _bubble);
}

void AIUnit::OnHideEmoji()
{
    // Made ready before the check below, so the next crying starts from zero even if this one was
    // overtaken by another emotion.
    _hideEmojiProgress->Reset().Pause();

    // He may have turned angry since, and without that emotion nobody could calm him.
    if (EmojiState() != EmotionState::SadCry)
        return;

    ShowSkinInBubble();
    SetEmojiState(EmotionState::None);
}

void AIUnit::ShowSkinInBubble()
{
    if (_bubble)
        _bubble->Show(EnumName(Skin), true);
}

void AIUnit::OnBoostStateChanged(Boost& boost)
{
    // The end of the boost is ignored as well, so a mark once given lasts beyond it.
    if (boost.Config().Placement != AdPlacement::BoostPrisoner || !boost.IsActive() || IsVipLook())
        return;

    // One who already has a cell gets no mark, and loses one he had if the boost becomes active
    // then.
    IsVIP = !_life.Cell;
    SetActive(_vipPrisonerVisual, IsVIP);
}

void AIUnit::SetSeat(SeatView& seat)
{
    _life.Seat = &seat;
    // Taken over now, so that the unit can face as the seat does; a seat turned later is not
    // followed.
    _life.StayRotation = seat.Object().Rotation();
}

void AIUnit::OnCollider()
{
    _interactiveView->ActivateCollider();
}

void AIUnit::OffCollider()
{
    _interactiveView->DeactivateCollider();
}

void AIUnit::SetUnitSkin()
{
    _view->Show(_unitConfig->Skin);
}

void AIUnit::SetCivilSkin(UnitSkinType skin)
{
    // Changes the look and leaves Skin alone. Skins other than the two civil ones are ignored.
    if (skin == UnitSkinType::Civil || skin == UnitSkinType::Civil2)
        _view->Show(skin);
}

void AIUnit::ActivateVisual()
{
    _view->ActivateView();
}

void AIUnit::DeactivateVisual()
{
    _view->Hide();
}

void AIUnit::HideProgressBar()
{
    // A unit that has not been a prisoner or convict has no countdown, though the bubble is still
    // dealt with.
    if (_countdown)
        _countdown->HideBar();
    SetActive(_bubble, false);
}

void AIUnit::LaunchCameraLook()
{
    if (_tutorialCam)
        _tutorialCam->Launch();
}

void AIUnit::PlayTeleportFx(float time)
{
    _fxFactory->PlayFx(FXType::Teleport, time, _fxPoint->Position());
}

void AIUnit::Report(GameEvents tutorialEvent)
{
    _eventProvider->TriggerEvent(AppEventType::Tutorial, tutorialEvent);
}

float AIUnit::ConfigValue(GameParamType type, float fallback) const
{
    const auto entry = std::ranges::find(_unitConfig->ParamConfigs, type, &ParamConfig::ParamType);
    // Gives the row's base value, with no upgrade applied; the first entry of the type counts.
    return entry == _unitConfig->ParamConfigs.end() ? fallback : entry->BaseValue;
}

void AIUnit::Describe(Fields& fields)
{
    BaseUnitView::Describe(fields);
    fields.Check(Storage() != nullptr, "_storage", "is needed to be served at a register");
    fields.Required("_interactiveView", _interactiveView);
    fields.Required("_view", _view);
    fields.Optional("_selectCycle", _selectCycle);
    fields.Optional("_plate", _plate);
    fields.Optional("_pbOffset", _pbOffset);
    fields.Required("_fxPoint", _fxPoint);
    fields.Optional("_tutorialCam", _tutorialCam);
    fields.Optional("_vipPrisonerVFX", _vipPrisonerVFX);
    fields.Optional("_vipPrisonerVisual", _vipPrisonerVisual);
    _navMeshAgent = RequireAgent(fields);
}

void AIUnit::Construct()
{
    _view->Init();
    // Read once, before any life can change the agent's radius, as the value to go back to.
    _defaultObstacleRadius = _navMeshAgent->Radius;
    _navMeshAgent->SetEnabled(false);
    // Added once for the object's whole existence. Release does not remove these two, so they
    // serve every life.
    _interactiveView->OnZoneEnterAction.Add(this, &AIUnit::OnPlayerTouch);
    _interactiveView->OnPlayerExit.Add(this, &AIUnit::OnPlayerLetGo);
}

} // namespace cellblock
