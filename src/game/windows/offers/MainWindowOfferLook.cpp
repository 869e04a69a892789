/*
 * Moves and animates the offer. ShowOffer and Hide slide the window between its resting place at X
 * 0 and _moveIncrement, and the slide out ends in Despawn. While the offer is showing, two endless
 * tweens draw attention to it, one on the icon and one on the window and ad mark;
 * DisableVisualEffect stops both and puts back what they changed.
 */
#include "game/windows/offers/MainWindowOffer.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Numbers.h"
#include "game/progression/Boost.h"

#include <fmt/format.h>

#include <numbers>

namespace cellblock
{

namespace
{

constexpr float SLIDE_TIME = 0.66f;
constexpr float PULSE = 0.2f;
constexpr float PULSE_TIME = 1;
constexpr float SETTLE_TIME = 0.3f;

constexpr float ATTENTION_DELAY = 3;
constexpr Vec3 PUNCH{0, 0.1f, 0};
constexpr float PUNCH_TIME = 0.4f;

/// The mark begins to shake this long before the punch ends.
constexpr float SHAKE_LEAD = 0.2f;
constexpr float SHAKE_DEGREES = -30;
constexpr float SHAKE_SWINGS = 6;
constexpr float SHAKE_TIME = 0.66f;

// 45 gives 45 sec, 120 gives 2 min and 90 gives 1 min 30 sec; fractions of a second are dropped.
std::string DurationText(float duration)
{
    const int minutes = TruncateToInt(duration) / 60;
    const int seconds = TruncateToInt(duration) % 60;
    if (minutes == 0)
        return fmt::format("{0} sec", seconds);
    return seconds == 0 ? fmt::format("{0} min", minutes) : fmt::format("{0} min {1} sec", minutes, seconds);
}

} // namespace

void MainWindowOffer::Hide()
{
    _state = OfferState::Pause; // Its boost may be gone before it has slid out.
    // The timer exists only after Reinitialize, so that must have run before the first Hide.
    _showProgress->Pause();
    DisableVisualEffect();
    Tweens().Kill(_window->Object());
    _window->MoveTo(Axis::X, _moveIncrement, SLIDE_TIME)
        .SetEase(Ease::InSine)
        .OnComplete({this, &MainWindowOffer::Despawn});
}

void MainWindowOffer::OnShowingUpdate()
{
    _slider->SetFillAmount(1 - _showProgress->ProgressValue());
}

void MainWindowOffer::ChangeColor(Color color)
{
    for (Image* image : _subImages)
        image->SetColor(color);
}

void MainWindowOffer::ShowOffer()
{
    _icon->SetSprite(_config->Icon);
    _icon->Object().SetLocalScale(_config->Scale);
    _slider->SetFillAmount(1);
    if (_boost)
        _state1Text->SetText(DurationText(_boost->Config().Duration));
    ShowFace(OfferState::Showing);

    Object().SetLocalScale(Vec3(1));
    // The slide in has to start from the hidden position, whatever X the window was left at.
    _window->SetAnchoredPosition({_moveIncrement, _window->AnchoredPosition().y});
    _window->MoveTo(Axis::X, 0, SLIDE_TIME).SetEase(Ease::OutBounce);
    StartVisualEffect();
}

void MainWindowOffer::ShowFace(OfferState state)
{
    _state1Container->SetActive(state == OfferState::Showing);
    _state2Container->SetActive(state == OfferState::Opening);
    _adImage->SetActive(state == OfferState::Showing);
}

void MainWindowOffer::StartVisualEffect()
{
    if (_config->Fx)
        _config->Fx->Play();

    _tween.Kill();
    // Relative to the config's scale: an icon at 1 swings to 1.2 and back, one at 2 to 2.2.
    _tween = Tweens()
                 .Scale(_icon->Object(), Vec3(PULSE), PULSE_TIME)
                 .SetRelative()
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::FOREVER, LoopType::Yoyo);

    const auto shake = [this](float t) {
        // Six half swings that fade to nothing, so the mark ends upright. At t = 1/12 the sine is
        // 1 and the factor 11/12, which turns it by -27.5 degrees.
        const float swing = std::sin(t * SHAKE_SWINGS * std::numbers::pi_v<float>) * (1 - t);
        _adImage->SetLocalRotation(FromEuler({0, 0, SHAKE_DEGREES * swing}));
    };
    _bounceTween.Kill();
    // The punch runs from 3 to 3.4 seconds and the shake from 3.2 to 3.86, after which the loop
    // waits again.
    _bounceTween = Tweens()
                       .Sequence(*this)
                       .AppendInterval(ATTENTION_DELAY)
                       .Append(Tweens().PunchScale(_window->Object(), PUNCH, PUNCH_TIME))
                       .Insert(ATTENTION_DELAY + PUNCH_TIME - SHAKE_LEAD,
                               Tweens().Float(*_adImage, 0.0f, shake, 1, SHAKE_TIME).SetEase(Ease::InSine))
                       .SetLoops(Tween::FOREVER);
}

void MainWindowOffer::DisableVisualEffect()
{
    _tween.Kill();
    _bounceTween.Kill();
    // The tweens may be killed halfway, so the tilt and the stretch are undone by hand.
    _adImage->SetLocalRotation(NO_ROTATION);
    _window->Object().SetLocalScale(Vec3(1));
    if (!_config)
        return;

    // Kept in _tween, so that StartVisualEffect can stop it if the offer is reused before the icon
    // has settled.
    _tween = Tweens().Scale(_icon->Object(), _config->Scale, SETTLE_TIME);
    if (_config->Fx)
        _config->Fx->Stop();
}

} // namespace cellblock
