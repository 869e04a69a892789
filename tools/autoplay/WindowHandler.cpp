/*
 * Taps through the interface for the scripted player, at most one thing a step. Step updates the
 * timers, then turns to an advertisement if one is showing, else to the window that OpenWindow
 * finds, and only without either to the tutorial's finger and the offers. Handle picks what to do
 * in a window, and closing it is what remains when nothing else there could be tapped. Taps other
 * than the one that closes an advertisement go through the Tap method here, which starts the pause
 * that holds back the next choice.
 */
#include "autoplay/WindowHandler.h"

#include "autoplay/Budget.h"
#include "autoplay/Thumb.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/GameFlags.h"
#include "game/core/SceneData.h"
#include "game/progression/SWATMissionData.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/windows/RewardWindow.h"
#include "game/windows/TutorialWindow.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/offers/MainWindowOffer.h"
#include "game/windows/offers/OffersFactory.h"
#include "game/windows/swat/SwatWindow.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"
#include "sdk/AdCard.h"
#include "sdk/StandInAds.h"

#include <algorithm>

namespace cellblock
{

namespace
{

// Serves twice: as the pause after a tap, and as the time that a window must have been up before
// he touches it.
constexpr float REACTION_TIME = 0.5f;

/// With something to buy that he cannot get at, he closes the window after this long.
constexpr float MAX_SHOPPING_TIME = 15;

} // namespace

WindowHandler::WindowHandler(Container& container, Thumb& thumb, const Budget& budget, bool watchesAds)
    : Injectable(container), _thumb(thumb), _budget(budget), _watchesAds(watchesAds)
{
    const SceneObject& root = GetEngine().GetScene().Root();
    _ads = container.TryResolve<StandInAds>();
    _windows = root.GetComponentsInChildren<BaseWindow>(Search::WithInactive);
    // Were either of these in the list, it would count as the open window whenever it was up, and
    // Step would not get to the finger or the offers.
    std::erase_if(_windows, [](const BaseWindow* window) {
        return dynamic_cast<const GameWindow*>(window) || dynamic_cast<const TutorialWindow*>(window);
    });
}

const BaseWindow* WindowHandler::OpenWindow() const
{
    // Searched from the back, so of several open windows the one latest in the list is dealt with
    // first.
    const auto top = std::find_if(_windows.rbegin(), _windows.rend(), [](const BaseWindow* window) {
        return !window->IsClosed() && window->Object().IsActiveInHierarchy();
    });
    return top == _windows.rend() ? nullptr : *top;
}

bool WindowHandler::Step(float seconds, bool isOnHisWay)
{
    const BaseWindow* window = OpenWindow();
    // Starts again from 0 when the window changes, and also when the same one comes back after a
    // step without any, since the last window was then set to null.
    _inWindow = window && window == _lastWindow ? _inWindow + seconds : 0;
    _lastWindow = window;
    // Held at exactly 0, which the comparisons with 0 below rely on.
    _pause = std::max(_pause - seconds, 0.0f);

    if (_ads && _ads->Showing())
    {
        _thumb.Lift();
        if (_ads->IsRewardEarned())
            _lastAdButton = nullptr;
        // A rewarded advertisement is left to run until it has paid; other formats are closed
        // straight away, without waiting for the pause.
        if (_ads->Showing() != AdFormat::Rewarded || _ads->IsRewardEarned())
            _thumb.Tap(_ads->Card().CloseButton().Object());
        return true;
    }
    if (!window)
        return !isOnHisWay && _pause == 0 && (FollowFinger() || TakeOffer());

    _thumb.Lift();
    // In steps of 0.25 s the count runs 0, 0.25, 0.5, 0.75, so he first acts in the fourth step:
    // 0.5 is not yet enough.
    if (_pause == 0 && window->IsOpened() && _inWindow > REACTION_TIME)
        Handle(*window);
    return true;
}

// Takes null, so that callers can pass on a lookup that found nothing. A failed tap starts no
// pause, which lets the caller try another button in the same step.
bool WindowHandler::Tap(const BaseButton* button)
{
    if (!button || !button->Interactable() || !_thumb.Tap(button->Object()))
        return false;

    _pause = REACTION_TIME;
    return true;
}

// The comparison also forgets the remembered button, so a refusal holds for one call only, and
// asking about a different button clears it too.
bool WindowHandler::TryAd(const BaseButton& button)
{
    // One that came to nothing brings him back to the same choice, and then he does without.
    if (!_watchesAds || std::exchange(_lastAdButton, nullptr) == &button || !Tap(&button))
        return false;

    _lastAdButton = &button;
    return true;
}

bool WindowHandler::FollowFinger()
{
    const TutorialArrow* finger = _sceneData->Arrow();
    return finger && finger->Object().IsActiveInHierarchy() &&
           Tap(finger->Object().Parent()->GetComponentInChildren<BaseButton>());
}

bool WindowHandler::TakeOffer()
{
    // Stops at the first offer that takes the tap; one whose button does not is passed over for
    // the next.
    return std::ranges::any_of(_offers->Offers(), [this](const MainWindowOffer* offer) {
        const bool isFree =
            !_flags->Has(GameFlag::FreeBoost) && offer->Placement() != AdPlacement::BoostWardenPoliceman;
        return offer->State() == MainWindowOffer::OfferState::Showing && (isFree || _watchesAds) &&
               Tap(&offer->GetButton());
    });
}

void WindowHandler::Handle(const BaseWindow& window)
{
    if (const auto* reward = dynamic_cast<const RewardWindow*>(&window); reward && Choose(*reward))
        return;
    if (const auto* upgrades = dynamic_cast<const UpgradePoliceWindow*>(&window); upgrades && Shop(*upgrades))
        return;

    const SWATMissionData* mission = _missions->CurrentMission();
    const auto* swat = dynamic_cast<const SwatWindow*>(&window);
    if (!(swat && mission && mission->IsComplete() && Tap(&swat->CollectButton())))
        Tap(window.GetCloseButton());
}

bool WindowHandler::Choose(const RewardWindow& window)
{
    // A window that cannot be closed gives its reward without an advertisement.
    const bool isFree = !window.GetCloseButton() || !window.GetCloseButton()->Object().IsActiveInHierarchy();
    if (isFree)
        return Tap(&window.AdButton());
    // A refused or failed advertisement falls through to the plain button in the same step.
    return TryAd(window.AdButton()) || Tap(&window.GetButton());
}

// False sends Handle on to the close button, so it must come back only when there is nothing left
// to tap or the time is up.
bool WindowHandler::Shop(const UpgradePoliceWindow& window)
{
    if (_inWindow > MAX_SHOPPING_TIME)
        return false;
    if (FollowFinger())
        return true;

    const std::vector<UpgradeItemUI*> rows = window.Object().GetComponentsInChildren<UpgradeItemUI>();
    // The order of the wishes decides: the first with a row here and a button that takes the tap
    // wins, and the rest wait for a later step.
    for (const Budget::Offer& wish : _budget.Wishes())
    {
        const auto row = std::ranges::find(rows, wish.Upgrade, &UpgradeItemUI::ParamType);
        if (row == rows.end())
            continue;

        if ((wish.IsForTask && TryAd((*row)->AdButton())) || Tap(&(*row)->BuyButton()))
            return true;
    }
    return false;
}

} // namespace cellblock
