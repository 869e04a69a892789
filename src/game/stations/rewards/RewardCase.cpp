/*
 * Runs one money case from its drop to its payout. Reinitialize readies a pooled case for its next
 * use, Tick counts its lifetime down, and the player entering the zone opens the reward window
 * through Offer. The window's callbacks and the case's own buttons lead to GetReward or ShowAd,
 * which end in Pay. The FreeRewardedCase flag splits the behaviour: until it is set, ShowAd pays
 * the plain amount without an advertisement.
 */
#include "game/stations/rewards/RewardCase.h"

#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/CameraLook.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/rewards/RewardOffer.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/RewardWindowData.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

constexpr float BOB_HEIGHT = 0.1f;
constexpr float BOB_TIME = 1;
constexpr float BOB_DELAY = 2;

} // namespace

void RewardCase::Describe(Fields& fields)
{
    fields.Required("_interactiveView", _interactiveView);
    fields.Required("_model", _model);
    fields.Optional("_canvas", _canvas);
    fields.Optional("_rewardButton", _rewardButton);
    fields.Optional("_adButton", _adButton);
    fields.Optional("_cameraLook", _cameraLook);
}

// The zone listeners are attached here rather than in Reinitialize, which runs for each reuse of a
// case and would add them again.
void RewardCase::Construct()
{
    _interactiveView->OnPlayerEnter.Add(this, &RewardCase::Offer);
    _interactiveView->OnPlayerExit.Add(this, [this] { SetActive(_canvas, false); });
}

void RewardCase::Reinitialize(Vec3 position)
{
    // Listeners from the last use are dropped first, so whoever wants either event must subscribe
    // after this call.
    OnGetReward.Clear();
    LifetimeIsOver.Clear();
    _lifeTime = static_cast<float>(Config().Lifetime);
    SetActive(_canvas, false);
    Object().SetPosition(position);
    _model->SetLocalPosition({});

    // A tween from the last use would still drive the model, so it is killed before the new one
    // starts. It moves the model and leaves the case's own object free for the factory's jump.
    _moveTween.Kill();
    _moveTween = Tweens().LocalMove(*_model, Axis::Y, BOB_HEIGHT, BOB_TIME);
    _moveTween.SetDelay(BOB_DELAY).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopType::Yoyo);

    if (_rewardButton)
    {
        _rewardButton->SetCallback({this, &RewardCase::GetReward});
        _rewardButton->SetText(fmt::format("+{0}<br><sprite name=Soft>", Config().RewardAmount));
    }
    if (_adButton)
    {
        _adButton->SetCallback({this, &RewardCase::ShowAd});
        _adButton->SetText(fmt::format("+{0}<sprite name=Soft>", AdReward()));
    }
}

const RewardCaseConfig& RewardCase::Config() const
{
    return _balance->RewardCaseConfig;
}

// An amount of 100 with a multiplier of 3 gives 300.
int RewardCase::AdReward() const
{
    return Config().RewardAmount * Config().AdMultiplier;
}

void RewardCase::Offer()
{
    RewardWindowData offer{.Placement = AdPlacement::RewardedCase,
                           .AdReward = Config().RewardAmount,
                           .IconName = "RewardedCase",
                           .GetAdRewardCallback = {this, &RewardCase::ShowAd},
                           .LockClose = true};
    // With the flag unset the offer has no GetRewardCallback, so OfferReward hides the plain
    // button, and the base amount is reached through ShowAd.
    if (_flags->Has(GameFlag::FreeRewardedCase))
    {
        offer.BaseReward = Config().RewardAmount;
        offer.AdReward = AdReward();
        offer.GetRewardCallback = {this, &RewardCase::GetReward};
        offer.LockClose = false;
    }
    OfferReward(*_windows, std::move(offer));
}

void RewardCase::GetReward()
{
    Pay(Config().RewardAmount);
}

void RewardCase::ShowAd()
{
    if (_flags->Has(GameFlag::FreeRewardedCase))
    {
        _ad.Show(AdPlacement::RewardedCase, {this, [this] { Pay(AdReward()); }});
        return;
    }
    // Set before paying, so the next call takes the advertisement branch.
    _flags->Set(GameFlag::FreeRewardedCase, true);
    GetReward();
}

void RewardCase::Pay(int amount)
{
    if (!IsActiveAndEnabled())
        return; // It has been taken already.
    // The money is credited before the event, because a listener such as
    // RewardFactory::DespawnCase hands the case back to the pool.
    _gameSystem->AddCurrency(GameParamType::Soft, static_cast<float>(amount), SoftReceivedPlace::reward_case);
    OnGetReward.Raise(*this);
}

void RewardCase::LaunchCameraLook()
{
    if (_cameraLook)
        _cameraLook->Launch();
}

void RewardCase::Tick(float deltaTime)
{
    _lifeTime -= deltaTime;
    // The case does not remove itself: the event repeats on each further tick until a listener
    // acts or Reinitialize resets the time.
    if (_lifeTime <= 0)
        LifetimeIsOver.Raise(*this);
}

} // namespace cellblock
