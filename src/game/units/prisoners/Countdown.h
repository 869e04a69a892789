#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/container/Injectable.h"

namespace cellblock
{

class BaseUnitView;
class GameProgress;
class ProgressBarView;
class UIFactory;

/// The time that a unit spends in a cell or before the judge, with the bar over it that counts the seconds down.
class Countdown final : public Injectable
{
public:
    /// A second has passed; with the number that the bar now shows.
    Event<int> OnSecond;
    Event<> OnFinished;

    Countdown(BaseUnitView& unit, Vec3 barOffset);

    bool IsRunning() const;
    float Elapsed() const;

    /// Takes a bar from the interface factory, hidden, unless it has one.
    void TakeBar();
    void RemoveBar();
    void HideBar();

    /// Goes back to the start, and stands still there.
    void Set(float seconds);
    void ShowValue(int value);

    /// Runs on from where it stands.
    void Play();

    /// Hides the bar too.
    void Pause();

private:
    void CountSecond();

    Inject<UIFactory> _uiFactory{this};
    BaseUnitView& _unit;
    Vec3 _barOffset;
    GameProgress& _progressIncome;
    GameProgress& _progressTextBar;
    ProgressBarView* _progressBar = nullptr;
    int _value = 0;
};

} // namespace cellblock
