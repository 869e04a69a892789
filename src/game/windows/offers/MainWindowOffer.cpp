/*
 * Runs one boost offer from its appearance until it slides out. Reinitialize picks the look and
 * the boost for a placement, resets the display timer and slides the offer in. A press opens the
 * reward window, whose callback grants the free boost or shows an ad; either way a reward reaches
 * OnAdViewed, which starts the boost and turns the slider into its countdown. The offer ends in
 * Hide, whether its time ran out, the boost finished or there was no boost to run.
 */
#include "game/windows/offers/MainWindowOffer.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameFlags.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/Numbers.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/services/ads/AdSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/Format.h"
#include "game/windows/RewardWindow.h"

namespace cellblock
{

namespace
{

constexpr float FREE_BOOST_SECONDS = 30;

std::string Description(AdPlacement placement, float seconds)
{
    switch (placement)
    {
    case AdPlacement::BoostSpeedUp:
        return fmt::format("Speed Boost for {0} seconds", FormatNumber(seconds));
    case AdPlacement::BoostIncome:
        return fmt::format("Income X2 for {0} seconds", FormatNumber(seconds));
    case AdPlacement::BoostPrisoner:
        return fmt::format("VIP prisoners Increase your Income X2 for {0} seconds", FormatNumber(seconds));
    case AdPlacement::BoostWardenPoliceman:
        // Whole minutes, cut and not rounded: 90 seconds reads as 1.
        return fmt::format("Warden calms Prisoners for {0} minutes", TruncateToInt(seconds / 60));
    default:
        return {};
    }
}

} // namespace

void MainWindowOffer::Reinitialize(SceneObject& parent, AdPlacement placement)
{
    RestartShowTimer();
    Object().SetParent(parent, false);
    _placement = placement;

    const auto config = std::ranges::find(_offerConfigs, placement, &AdPlacementConfig::Placement);
    // Points into the _offerConfigs vector, so that vector must not grow or shrink while an offer
    // uses it.
    _config = config == _offerConfigs.end() ? nullptr : &*config;
    Boost* boost = _boosts->GetAdBoost(placement);
    _boost = boost ? boost->shared_from_this() : nullptr;
    if (!_config)
        return;

    _state = OfferState::Showing;
    ShowOffer();
    // Comes after ShowOffer, which switches the ad mark on and writes the boost's duration into
    // the same text. The free look needs a kind that can be free and neither flag set.
    if (const auto flag = FreeFlag(); flag && !_flags->Has(GameFlag::FreeBoost) && !_flags->Has(*flag))
    {
        _adImage->SetActive(false);
        _state1Text->SetText("FREE");
    }
}

void MainWindowOffer::Describe(Fields& fields)
{
    fields.Required("_button", _button);
    fields.Required("_slider", _slider);
    fields.Required("_icon", _icon);
    fields.Required("_state1Text", _state1Text);
    fields.Required("_window", _window);
    fields.Required("_state1Container", _state1Container);
    fields.Required("_state2Container", _state2Container);
    fields.Required("_adImage", _adImage);
    fields.Optional("_subImages", _subImages);
    fields.Required("_offerConfigs", _offerConfigs);
    fields.Optional("_moveIncrement", _moveIncrement);
}

void MainWindowOffer::Construct()
{
    _button->SetCallback({this, &MainWindowOffer::OnPressedButton});
}

std::optional<GameFlag> MainWindowOffer::FreeFlag() const
{
    switch (_placement)
    {
    case AdPlacement::BoostSpeedUp:
        return GameFlag::FreeBoostSpeed;
    case AdPlacement::BoostIncome:
        return GameFlag::FreeBoostIncome;
    case AdPlacement::BoostPrisoner:
        return GameFlag::FreeBoostPrisoners;
    default:
        return std::nullopt;
    }
}

void MainWindowOffer::RestartShowTimer()
{
    // Created on first use and kept, so the completion handler is attached once however often the
    // offer is reused.
    if (!_showProgress)
    {
        _showProgress = &_progresses->CreateProgress(*this, GameParamType::MainWindowOfferShowDuration,
                                                     _balance->MainWindowOfferDuration, false);
        _showProgress->CompletedEvent.Add(this, &MainWindowOffer::OnShowingComplete);
    }
    _showProgress->Reset();
}

void MainWindowOffer::OnShowingComplete()
{
    Hide();
    // Moved out first, so _boost is already null while the boost's Hide runs, and the local
    // pointer keeps the boost alive through that call.
    if (const std::shared_ptr<Boost> boost = std::move(_boost))
        boost->Hide();
}

void MainWindowOffer::OnPressedButton()
{
    // Ignores a press once the offer is taken or sliding out, and a second press while an ad is
    // awaited, which would ask for another ad.
    if (_state != OfferState::Showing || _awaitsAd)
        return;

    if (const auto flag = FreeFlag(); flag && !_flags->Has(GameFlag::FreeBoost))
        OfferForFree(*flag);
    else
        OpenRewardWindow(_boost ? _boost->Config().Duration : 0, {this, &MainWindowOffer::ShowAd}, false);
}

void MainWindowOffer::OfferForFree(GameFlag flag)
{
    // Setting FreeBoost ends the free offers of all kinds; the kind's own flag records which one
    // was used.
    const auto take = [this, flag] {
        _flags->Set(flag);
        _flags->Set(GameFlag::FreeBoost);
        OnAdViewed();
    };
    if (OpenRewardWindow(FREE_BOOST_SECONDS, {this, take}, true))
        DisableVisualEffect();
}

bool MainWindowOffer::OpenRewardWindow(float seconds, Action take, bool lockClose)
{
    RewardWindow* window = _windows->GetWindow<RewardWindow>();
    // With another window open nothing changes: the timer runs on, and false tells the caller that
    // its callback was not handed over.
    if (!window || _windows->IsWindowOpened())
        return false;

    _windows->OpenWindow<RewardWindow>({RewardWindowData{.Placement = _placement,
                                                         .SubTitle = Description(_placement, seconds),
                                                         .IconName = std::string(EnumName(_placement)),
                                                         .GetAdRewardCallback = std::move(take),
                                                         .LockClose = lockClose}});
    window->HideGetButton();
    window->Closed.AddOnce(this, &MainWindowOffer::OnWindowClosed);
    _isWindowOpen = true;
    _showProgress->Pause();
    return true;
}

void MainWindowOffer::OnWindowClosed(BaseWindow& window)
{
    window.Closed.Remove(this, &MainWindowOffer::OnWindowClosed);
    _isWindowOpen = false;
    ResumeShowTimer();
}

void MainWindowOffer::ResumeShowTimer()
{
    // Called when the window closes and when an ad fails. If the ad was requested before the
    // window closed, _awaitsAd is still set and the timer stays paused until the ad's result.
    if (_state == OfferState::Showing && !_isWindowOpen && !_awaitsAd)
        _showProgress->Play();
}

void MainWindowOffer::ShowAd()
{
    if (_state != OfferState::Showing)
        return;

    // Set before ShowReward, because a completion raised inside that call clears it; set
    // afterwards, it would stay true and block further presses.
    _awaitsAd = true;
    _showProgress->Pause();
    _adSystem->OnCompleted.AddOnce(this, &MainWindowOffer::OnAdCompleted);
    _adSystem->ShowReward(_placement);
}

void MainWindowOffer::OnAdCompleted(bool result)
{
    _adSystem->OnCompleted.Remove(this, &MainWindowOffer::OnAdCompleted);
    _awaitsAd = false;
    if (result)
        OnAdViewed();
    else
        ResumeShowTimer();
}

void MainWindowOffer::OnAdViewed()
{
    DisableVisualEffect();
    _state = OfferState::Opening;
    _showProgress->Pause();
    // The range check relies on the boost placements lying together in the enum, BoostSpeedUp
    // first and BoostWardenPoliceman last.
    if (!_boost || _placement < AdPlacement::BoostSpeedUp || _placement > AdPlacement::BoostWardenPoliceman)
    {
        Hide();
        return;
    }

    _boost->UpdateEvent.AddOnce(this, &MainWindowOffer::OnBoostUpdate);
    _boost->FinishedEvent.AddOnce(this, &MainWindowOffer::OnBoostFinish);
    // An update raised inside RunAdBoost would otherwise divide by the previous offer's length;
    // with 0 it draws a full slider. The real length is read just afterwards: of 60 seconds, 15
    // left fill 0.25.
    _boostDuration = 0;
    _boosts->RunAdBoost(_placement);
    _boostDuration = _boost->LeftDuration();
    ShowFace(OfferState::Opening);
}

void MainWindowOffer::OnBoostUpdate(Boost& boost)
{
    _slider->SetFillAmount(_boostDuration > 0 ? boost.LeftDuration() / _boostDuration : 1);
}

void MainWindowOffer::OnBoostFinish(Boost& boost)
{
    boost.UpdateEvent.Remove(this, &MainWindowOffer::OnBoostUpdate);
    boost.FinishedEvent.Remove(this, &MainWindowOffer::OnBoostFinish);
    Hide();
}

} // namespace cellblock
