#include "game/progression/GameCamera.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Cover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/LevelSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/units/player/PlayerInputSystem.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <array>
#include <limits>

namespace cellblock
{

namespace
{

/// The share of MoveTo's time that the swing takes; the flight takes the rest.
constexpr float SWING_SHARE = 0.3f;

/// How far a scripted look may leave what it shows towards the officer, in shares of the way, and in what steps the
/// stops are tried: first stops that show him too, then what it shows and stops beyond, away from him.
constexpr int TOWARDS_OFFICER_STEPS = 20;
constexpr int BEYOND_STEPS = 24;
constexpr float SHARE_STEP = 0.025f;

/// Share of the open part of the screen, at each side, that what a look shows keeps away from its edges.
constexpr float OPEN_MARGIN = 0.08f;

/// From the feet, how high the officer and a station's pointer reach, and how wide he is drawn.
constexpr float OFFICER_HEIGHT = 0.5f;
constexpr float POINTER_HEIGHT = 0.9f;
constexpr float OFFICER_HALF_WIDTH = 0.17f;

/// People lean away from the camera as they are drawn, so that a head is seen further up than it stands.
constexpr float FIGURE_LEAN = 0.45f;

float Area(const Rect& rect)
{
    return std::max(rect.Size.x, 0.0f) * std::max(rect.Size.y, 0.0f);
}

Rect Overlap(const Rect& first, const Rect& second)
{
    const Vec2 min = glm::max(first.Min, second.Min);
    return {min, glm::max(glm::min(first.Max(), second.Max()) - min, Vec2(0))};
}

/// How much of a figure the interface hides or the screen's edge cuts off; none of one wholly off the screen.
float HiddenShare(const Rect& figure, const Rect& screen, const std::vector<Cover*>& covers)
{
    const float whole = std::max(Area(figure), 1.0f);
    const Rect seen = Overlap(figure, screen);
    if (Area(seen) <= 0)
        return 0;
    float hidden = whole - Area(seen);
    for (const Cover* cover : covers)
        hidden += Area(Overlap(seen, cover->UiRect().WorldRect()));
    return std::min(hidden / whole, 1.0f);
}

} // namespace

void GameCamera::Describe(Fields& fields)
{
    fields.Required("_virtualCamera", _virtualCamera);
    _sceneCam = Object().GetComponentInChildren<Camera>(Search::WithInactive);
    fields.Check(_sceneCam != nullptr, "Camera", "there is none on or below the object");
}

void GameCamera::Construct()
{
    Follow(&_playerView->Object(), false);
    GetContainer().Resolve<LevelSystem>().OnAllInited.Add(this, &GameCamera::OnLevelReady);
}

void GameCamera::TutorialMoveTo(const SceneObject& target, float delay, bool rotate, bool needStartDelay)
{
    StartMove(target.Position(), rotate ? std::optional(ToEuler(target.Rotation())) : std::nullopt, delay,
              needStartDelay);
}

void GameCamera::TutorialMoveTo(Vec3 position, float delay, bool needStartDelay)
{
    StartMove(position, std::nullopt, delay, needStartDelay);
}

void GameCamera::Follow(SceneObject* target, bool lookAt)
{
    _virtualCamera->Follow = target;
    if (lookAt)
        LookAt(target);
}

void GameCamera::LookAt(SceneObject* target)
{
    _virtualCamera->LookAt = target;
}

void GameCamera::MoveTo(const SceneObject& cameraPoint)
{
    const auto& [ease, time, fieldOfView] = _balance->CameraMoveConfig;
    const float flight = time * (1 - SWING_SHARE);
    SceneObject& lens = _virtualCamera->Object();
    _input->InputOff();
    _lastView = CurrentView();

    Tweens()
        .Sequence(*this)
        .Append(Tweens().Rotate(lens, _lastView.Rotation - UP * _balance->YRotation, time * SWING_SHARE).SetEase(ease))
        .AppendCallback([this] {
            _comeBackView = CurrentView();
            Follow(nullptr, true);
        })
        .Append(Tweens().Move(lens, cameraPoint.Position(), flight).SetEase(ease))
        .Join(Tweens().Rotate(lens, ToEuler(cameraPoint.Rotation()), flight).SetEase(ease))
        .Join(Zoom(fieldOfView, flight).SetEase(ease))
        .OnComplete([this] { CameraMoved.Raise(); });
}

void GameCamera::ReturnCamera()
{
    const auto& [ease, time, fieldOfView] = _balance->CameraMoveConfig;
    FlyTo(_comeBackView, time * (1 - SWING_SHARE), ease)
        .AppendCallback([this] { Follow(&_playerView->Object(), false); })
        .Append(Tweens().Rotate(_virtualCamera->Object(), _lastView.Rotation, time * SWING_SHARE).SetEase(ease))
        .OnComplete([this] {
            _input->InputOn();
            CameraMoved.Raise();
        });
}

void GameCamera::OnLevelReady()
{
    _virtualCamera->Snap();
    _spawnProgress = &_progress->CreateProgress(*this, GameParamType::Timer, _balance->TimeBeetwinMovement).Pause();
    _spawnProgress->CompletedEvent.AddOnce(this, &GameCamera::Nudge);
}

void GameCamera::Nudge()
{
    if (!_isCheck)
        return;

    _spawnProgress->Reset().Pause();
    _appEventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::ContinueTutorial);
}

void GameCamera::StartMove(Vec3 position, std::optional<Vec3> rotation, float delay, bool needStartDelay)
{
    const auto& [ease, time, fieldOfView] = _balance->TutorialCameraMoveConfig;
    const float startDelay = needStartDelay ? delay : 0;
    SceneObject& lens = _virtualCamera->Object();

    _input->InputOff();
    Follow(nullptr, true);
    if (!IsMoving())
        _lastView = CurrentView();
    ++_runningMoves;
    ++_outboundMoves;

    position.y = Object().Position().y;
    position = ShowingTheOfficerToo(position);
    const Tween move = Tweens()
                           .Sequence(*this)
                           .Append(Zoom(fieldOfView, time).SetEase(ease).SetDelay(startDelay))
                           .Join(Tweens().Move(lens, position, time).SetEase(ease).SetDelay(startDelay));
    if (rotation)
        move.Join(Tweens().Rotate(lens, *rotation, time).SetEase(Ease::InBack));
    move.AppendInterval(delay).OnComplete({this, &GameCamera::OnTargetShown});
}

void GameCamera::OnTargetShown()
{
    CameraMoved.Raise();
    _appEventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CameraMoved);

    // While another move still shows its target, this one only lets the time of its way back pass.
    const auto& [ease, time, fieldOfView] = _balance->TutorialCameraMoveConfig;
    const Tween wayBack =
        --_outboundMoves == 0 ? FlyTo(_lastView, time, ease) : Tweens().Sequence(*this).AppendInterval(time);
    wayBack.OnComplete({this, &GameCamera::OnReturned});
}

void GameCamera::OnReturned()
{
    if (--_runningMoves == 0)
    {
        Follow(&_playerView->Object(), false);
        _input->InputOn();
    }

    CameraMoved.Raise();
    for (const GameEvents event : {GameEvents::CameraMoved, GameEvents::ShowedAggressive, GameEvents::ShowedNextRoom,
                                   GameEvents::ConvictedShowed})
        _appEventProvider->TriggerEvent(AppEventType::Tutorial, event);
    if (_spawnProgress && !_spawnProgress->IsActive() && !_flags->Has(GameFlag::TutorialFinished))
        _spawnProgress->Play();
}

// The look goes over what it shows, as asked, unless it can show the officer beside it: then it stops short, on the
// way to him, so that a person sees both where he is and where he is sent. Where he cannot be shown too, it goes over
// what it shows, or a little beyond, where he is either clear of the interface or not on the screen at all. Only where
// no stop keeps what it shows away from the edges of the open part does it let that come nearer them; and where none
// keeps him clear even so, it stops where the least of him is hidden.
Vec3 GameCamera::ShowingTheOfficerToo(Vec3 destination) const
{
    const SceneObject& lens = _virtualCamera->Object();
    const Vec3 shown = destination - _virtualCamera->Offset;
    const Vec3 officer = _playerView->Object().Position();
    const Vec3 overOfficer{officer.x + _virtualCamera->Offset.x, destination.y, officer.z + _virtualCamera->Offset.z};
    const Rect screen{{0, 0}, GetEngine().GetScreen().Size};
    const Rect open = GetEngine().GetUi().OpenPart();
    const Rect inner{open.Min + open.Size * OPEN_MARGIN, open.Size * (1 - 2 * OPEN_MARGIN)};
    // At the stop the lens frames its point halfway up the open part: how far off that it is seen now, while the lens
    // is still on its way, is taken out.
    const Vec3 framed = lens.Position() - _virtualCamera->Offset + UP * _virtualCamera->FramedHeight;
    const Vec2 drift = Vec2(_sceneCam->WorldToScreen(framed)) - Vec2(screen.Center().x, open.Center().y);
    const Vec3 head = officer + (UP + FORWARD * FIGURE_LEAN) * OFFICER_HEIGHT;
    const std::array officerCorners{officer - RIGHT * OFFICER_HALF_WIDTH, officer + RIGHT * OFFICER_HALF_WIDTH,
                                    head - RIGHT * OFFICER_HALF_WIDTH, head + RIGHT * OFFICER_HALF_WIDTH};

    Vec3 best = destination;
    float leastHidden = std::numeric_limits<float>::max();
    for (const Rect& kept : {inner, open})
    {
        for (int step = TOWARDS_OFFICER_STEPS; step >= -BEYOND_STEPS; --step)
        {
            const float share = static_cast<float>(step) * SHARE_STEP;
            const Vec3 stop = glm::mix(destination, overOfficer, share);
            const auto at = [&](Vec3 point) {
                const Vec3 pixel = _sceneCam->WorldToScreen(point - (stop - lens.Position()));
                return std::pair(Vec2(pixel) - drift, pixel.z > 0);
            };
            const auto isKept = [&](Vec3 point) {
                const auto [pixel, isAhead] = at(point);
                return isAhead && kept.Contains(pixel);
            };
            if (!isKept(shown) || !isKept(shown + UP * POINTER_HEIGHT))
                continue;

            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            bool isBehind = false;
            for (const Vec3& corner : officerCorners)
            {
                const auto [pixel, isAhead] = at(corner);
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
                isBehind = isBehind || !isAhead;
            }
            // Behind the lens he is not seen at all.
            const float hidden =
                isBehind ? 0 : HiddenShare({low, high - low}, screen, GetEngine().GetUi().WorldCovers());
            const bool isBeside = kept.Contains(low) && kept.Contains(high);
            if (hidden <= 0 && (share <= 0 || isBeside))
                return stop;
            if (hidden < leastHidden)
                std::tie(best, leastHidden) = std::pair(stop, hidden);
        }
    }
    return best;
}

GameCamera::View GameCamera::CurrentView() const
{
    const SceneObject& lens = _virtualCamera->Object();
    return {lens.Position(), ToEuler(lens.Rotation()), _virtualCamera->FieldOfView};
}

Tween GameCamera::FlyTo(const View& view, float duration, Ease ease)
{
    SceneObject& lens = _virtualCamera->Object();
    return Tweens()
        .Sequence(*this)
        .Append(Zoom(view.FieldOfView, duration).SetEase(ease))
        .Join(Tweens().Move(lens, view.Position, duration).SetEase(ease))
        .Join(Tweens().Rotate(lens, view.Rotation, duration).SetEase(ease));
}

Tween GameCamera::Zoom(float fieldOfView, float duration)
{
    float& current = _virtualCamera->FieldOfView;
    return Tweens().Float(
        *_virtualCamera, [&current] { return current; }, [&current](float value) { current = value; }, fieldOfView,
        duration);
}

} // namespace cellblock
