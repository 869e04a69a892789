/*
 * Keeps at most one VIP prisoner waiting and hands him to the player, free the first time and for
 * an advertisement afterwards. A looping timer tries to spawn one and pauses on success; Clear
 * restarts it once the tutorial is finished. Entering the zone opens an offer whose callback leads
 * through ShowAd to TakePrisoner. The methods share _currentUnit: while it is null there is
 * nothing to offer or take.
 */
#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"

#include "engine/device/IHaptics.h"
#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameResources.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/CameraLook.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/rewards/RewardOffer.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/RewardWindowData.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

namespace
{

constexpr float MARK_BOB_HEIGHT = 0.1f;
constexpr float MARK_BOB_TIME = 1;

} // namespace

void VIPPrisonerSpawnPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_interactiveView", _interactiveView);
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Optional("_canvas", _canvas);
    fields.Optional("_adButton", _adButton);
    fields.Optional("_buttonIcon", _buttonIcon);
    fields.Optional("_visual", _visual);
    fields.Required("_adMark", _adMark);
    fields.Optional("_cameraLook", _cameraLook);
}

void VIPPrisonerSpawnPoint::SetConfig(const BasePointConfig*)
{
    // The timer is created paused and the balance row is ignored; the interval comes from the
    // elite prisoner settings.
    _spawnProgress = &CreateTimer(GameParamType::TakePrisonerTimer, _balance->ElitePrisoners.SpawnInterval, true,
                                  {this, &VIPPrisonerSpawnPoint::OnCompletedEvent});
    _interactiveView->OnPlayerEnter.Add(this, &VIPPrisonerSpawnPoint::Offer);
    _interactiveView->OnPlayerExit.Add(this, [this] { SetActive(_canvas, false); });
    if (_adButton)
        _adButton->SetCallback({this, &VIPPrisonerSpawnPoint::ShowAd});

    // Yoyo makes the mark rise by 0.1 and sink back, so a full cycle lasts two MARK_BOB_TIME.
    Tweens()
        .Move(*_adMark, _adMark->Position() + UP * MARK_BOB_HEIGHT, MARK_BOB_TIME)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);

    // No VIP comes by timer before this tutorial step. If it is already saved, no flag change
    // needs to be awaited.
    if (_flags->Has(GameFlag::TutorialSaveStep5))
        _spawnProgress->Play();
    else
        _flags->FlagChange.Add(this, &VIPPrisonerSpawnPoint::OnFlagChange);
}

void VIPPrisonerSpawnPoint::OnDestruct()
{
    _flags->FlagChange.RemoveAll(this);
    // The bobbing tween loops forever, so it has to be stopped here.
    Tweens().Kill(*_adMark);
    BasePointView::OnDestruct();
}

void VIPPrisonerSpawnPoint::OnFlagChange(GameFlag flag, bool)
{
    if (flag != GameFlag::TutorialSaveStep5)
        return;
    _flags->FlagChange.RemoveAll(this);
    _spawnProgress->Play();
}

bool VIPPrisonerSpawnPoint::TrySpawn()
{
    // One VIP at a time: a tick that finds the spot taken changes nothing.
    if (_currentUnit)
        return false;
    _currentUnit = _units->SpawnVIPPrisoner(*_spawnPoint);
    if (!_currentUnit)
        return false;

    SetActive(_currentUnit->VipPrisonerVFX(), true);
    if (_buttonIcon)
        _buttonIcon->SetSprite(_gameResources->GetSprite(_currentUnit->Skin));
    return true;
}

void VIPPrisonerSpawnPoint::OnCompletedEvent()
{
    // On failure the timer is left running and simply tries again after the next interval.
    if (!TrySpawn())
        return;
    SetActive(_visual, true);
    // Paused while the VIP waits, so the next interval is not counted until Clear.
    _spawnProgress->Pause();
    _eventProvider->TriggerEvent(GameEvents::AdOffer, {AdRewardType::vip_prisoner});
}

void VIPPrisonerSpawnPoint::SpawnForTutorial()
{
    // Unlike the timer's path, this neither shows _visual, nor pauses the timer, nor reports an ad
    // offer.
    if (TrySpawn())
        _currentUnit->SetSoftForTutorial(_balance->TutorialVipSoft);
}

void VIPPrisonerSpawnPoint::Offer()
{
    if (!_currentUnit)
        return;

    // The flag means that the free VIP has been used, so he is free while it is missing.
    const bool isFree = !_flags->Has(GameFlag::FreeVIPPrisoner);
    if (_adButton)
        _adButton->SetText(1, isFree ? "FREE" : "Watch ad");
    OfferReward(*_windows, {.Placement = AdPlacement::VIPPrisoner,
                            .AdReward = _currentUnit->SoftCount(),
                            .IconName = std::string(EnumName(_currentUnit->Skin)),
                            .GetAdRewardCallback = {this, &VIPPrisonerSpawnPoint::ShowAd},
                            .LockClose = isFree});
}

void VIPPrisonerSpawnPoint::ShowAd()
{
    // TryBoostFree has already handed over the prisoner when it returns true; only a false leads
    // to the advertisement.
    if (!TryBoostFree(GameFlag::FreeVIPPrisoner))
        _ad.Show(AdPlacement::VIPPrisoner, {this, &VIPPrisonerSpawnPoint::TakePrisoner});
}

bool VIPPrisonerSpawnPoint::TryBoostFree(GameFlag used)
{
    if (_flags->Has(used))
        return false;

    _flags->Set(used, true);
    TakePrisoner();
    return true;
}

void VIPPrisonerSpawnPoint::TakePrisoner()
{
    // Despawn can have emptied the spot between the offer and this callback.
    if (!_currentUnit)
        return;

    AIUnit& unit = *_currentUnit;
    // The skin becomes an ordinary one, so SetIsWasVip keeps the fact that he was a VIP. The offer
    // and the button icon read the skin earlier, while it was still his own.
    unit.Skin = UnitSkinType::Prisoner1;
    unit.SetOwner(*_player, true);
    unit.StartTake(_player->Object());
    unit.SetIsWasVip(true);
    unit.ChangeSpeed(*_player);
    _haptics->LightImpact();
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TookVipPrisoner);
    // Comes last because it forgets the unit; the prisoner himself lives on with the player as
    // owner.
    Clear();
}

void VIPPrisonerSpawnPoint::Despawn()
{
    if (_currentUnit)
    {
        // The factory is told first, while _currentUnit still points to the prisoner; Clear then
        // drops it.
        _units->OnLeaving(*_currentUnit);
        SetActive(_currentUnit->VipPrisonerVFX(), false);
    }
    Clear();
}

void VIPPrisonerSpawnPoint::Clear()
{
    _currentUnit = nullptr;
    SetActive(_canvas, false);
    SetActive(_visual, false);
    // Reset gives the next VIP a full interval. Until the tutorial is finished, the timer is not
    // restarted here.
    if (_flags->Has(GameFlag::TutorialFinished))
        _spawnProgress->Reset().Play();
}

void VIPPrisonerSpawnPoint::LaunchCameraLook()
{
    if (_cameraLook)
        _cameraLook->Launch();
}

} // namespace cellblock
