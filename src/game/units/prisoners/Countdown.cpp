/*
 * Counts a stay down with two timers side by side: one spans the whole time and raises OnFinished,
 * the other loops and takes one off the shown number each round. Set loads the time and leaves
 * both paused, Play starts them and shows the bar, and Pause stops them and hides it. The bar is
 * optional, as the timers and events work without it.
 */
#include "game/units/prisoners/Countdown.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/Numbers.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/base/BaseUnitView.h"

namespace cellblock
{

namespace
{

GameProgress& CreatePausedTimer(BaseUnitView& unit, GameParamType type, bool looped)
{
    return unit.GetContainer().Resolve<GameProgressFactory>().CreateProgress(unit, type, 1, looped).Pause();
}

} // namespace

Countdown::Countdown(BaseUnitView& unit, Vec3 barOffset)
    : Injectable(unit.GetContainer()), _unit(unit), _barOffset(barOffset),
      _progressIncome(CreatePausedTimer(unit, GameParamType::Timer, false)),
      _progressTextBar(CreatePausedTimer(unit, GameParamType::TextTimer, true))
{
    _progressIncome.CompletedEvent.Add(this, [this] { OnFinished.Raise(); });
    _progressTextBar.CompletedEvent.Add(this, &Countdown::CountSecond);
}

bool Countdown::IsRunning() const
{
    return _progressIncome.IsActive();
}

float Countdown::Elapsed() const
{
    return _progressIncome.CurrentValue();
}

void Countdown::TakeBar()
{
    if (!_progressBar)
        _progressBar = &_uiFactory->SpawnProgressBar(_barOffset, _progressIncome, true);
    HideBar();
}

void Countdown::RemoveBar()
{
    // The member is cleared in the same step, so Play and ShowValue leave the returned bar alone.
    _uiFactory->RemoveProgressBar(std::exchange(_progressBar, nullptr));
}

void Countdown::HideBar()
{
    SetActive(_progressBar, false);
}

void Countdown::Set(float seconds)
{
    _progressIncome.SetTarget(seconds);
    _progressIncome.SetState(GameProgressState::Paused);
    _progressTextBar.Reset().Pause();
    // The shown number drops the fraction: for 7.8 seconds it starts at 7, while the timer keeps
    // the full 7.8.
    ShowValue(TruncateToInt(seconds));
}

void Countdown::ShowValue(int value)
{
    _value = value;
    if (_progressBar)
        _progressBar->UpdateText(value);
}

void Countdown::Play()
{
    _progressIncome.Play();
    _progressTextBar.Play();
    if (!_progressBar)
        return;

    _progressBar->ChangeProgress(_progressIncome, true);
    _progressBar->EnableText(true);
    // The unit may have moved since the bar was taken, so the place is worked out again here.
    _progressBar->UpdatePosition(_unit.Object().Position() + _barOffset);
    SetActive(_progressBar, true);
}

void Countdown::Pause()
{
    _progressIncome.Pause();
    _progressTextBar.Pause();
    HideBar();
}

void Countdown::CountSecond()
{
    ShowValue(_value - 1);
    OnSecond.Raise(_value);
}

} // namespace cellblock
