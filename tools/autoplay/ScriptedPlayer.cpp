/*
 * Turns each frame into a decision about the one pointer. Step hands the frame to the first taker:
 * a gesture under way, a fidget, an open window, and last an errand. ChooseErrand ranks what the
 * chores list by Merit, the runner walks the winner, and EndErrand puts its zone on a break before
 * dropping the errand. Pauses are deadlines on _now, which adds up the seconds given to Step,
 * while errands run on those seconds scaled by the game's clock.
 */
#include "autoplay/ScriptedPlayer.h"

#include "autoplay/Watchdog.h"
#include "game/composition/Game.h"
#include "game/core/SceneData.h"
#include "game/core/balance/TaskConfig.h"
#include "game/ui_framework/BaseWindow.h"
#include "game/units/player/PlayerInputSystem.h"
#include "game/units/player/PlayerView.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr float LOOK_INTERVAL = 0.5f;
constexpr float IDLE_INTERVAL = 0.25f;
constexpr float REST_AFTER_FAILURE = 3;
constexpr float MAX_TIME_IN_WINDOW = 30;

// Added to an errand's urgency.
constexpr float ARROW_MERIT = 40;
constexpr float TASK_MERIT = 14;

constexpr float FIDGETS_PER_SECOND = 0.4f;
constexpr float MAX_FIDGET_TIME = 0.8f;

} // namespace

ScriptedPlayer::ScriptedPlayer(Game& game, const PlayStyle& style)
    : _game(game), _style(style), _random(style.Seed), _input(game.Get<PlayerInputSystem>()),
      _thumb(game.GetEngine(), *game.Get<SceneData>().Joystick()),
      _sight(game.GetEngine(), game.Get<PlayerView>(), style.IsSighted), _wayfinder(_sight, game.Get<PlayerView>()),
      _runner(game.Get<PlayerView>(), _wayfinder, _thumb), _budget(game.GetEngine().GetContainer(), _sight),
      _chores(game.GetEngine().GetContainer(), _budget, style),
      _windows(game.GetEngine().GetContainer(), _thumb, _budget, style.WatchesAds)
{
    _runner.Avoid([this] { return _chores.Snags(); });
}

void ScriptedPlayer::Step(float seconds)
{
    _now += seconds;
    if (_thumb.ContinueGesture() || Fidget(seconds) || TendWindows(seconds))
        return;
    if (_input.IsBlocked())
    {
        _thumb.Lift();
        return;
    }

    if (_now >= _nextLook)
    {
        _nextLook = _now + LOOK_INTERVAL;
        _wayfinder.LookAround();
    }

    // A new arrow is worth dropping everything for.
    const SceneObject* arrowTarget = _chores.ArrowTarget();
    // The exchange stores the target at once, so an arrow drops the errand only in the frame it
    // changes. Should it point at A, then at nothing, then at A again, both appearances of A drop
    // the errand, and the gap does not.
    if (std::exchange(_arrowTarget, arrowTarget) != arrowTarget && arrowTarget)
        _runner.Drop();

    // One who sees an errand done sets about the next at once, not a frame later.
    const float gameSeconds = seconds * _game.GetEngine().GetClock().TimeScale;
    _runner.Pass(gameSeconds);
    if (_runner.Current() && RunErrand(gameSeconds))
        return;
    if (_now >= _nextChoice)
        ChooseErrand();
    if (!_runner.Current() || !RunErrand(gameSeconds))
        _thumb.Lift();
}

bool ScriptedPlayer::Fidget(float seconds)
{
    // The chance grows with the frame: 0.4 * 0.05 = 0.02 for one of 0.05 s. A frame of no length
    // has no chance, which also keeps the division by seconds below from a zero.
    if (!_style.IsMonkey || _random.Range(0.0f, 1.0f) >= FIDGETS_PER_SECOND * seconds)
        return false;

    const Vec2 screen = _game.GetEngine().GetScreen().Size;
    const auto anywhere = [&] { return Vec2{_random.Range(0.0f, screen.x), _random.Range(0.0f, screen.y)}; };
    for (int gestures = _random.Range(1, 4); gestures > 0; --gestures)
    {
        const Vec2 from = anywhere();
        if (_random.Range(0, 3) == 0)
        {
            const Vec2 to = anywhere();
            _thumb.Swipe(from, to, static_cast<int>(_random.Range(0.0f, MAX_FIDGET_TIME) / seconds));
        }
        else
        {
            _thumb.Swipe(from, from, 0);
        }
    }
    _runner.Drop();
    return true;
}

bool ScriptedPlayer::TendWindows(float seconds)
{
    if (!_windows.Step(seconds, _runner.Current() != nullptr))
        return false;

    const bool isTrapped = _windows.SecondsInWindow() > MAX_TIME_IN_WINDOW;
    if (!std::exchange(_isTrapped, isTrapped) && isTrapped)
        OnStall.Raise(fmt::format("The player cannot leave {}", _windows.OpenWindow()->Object().Path()));

    if (_runner.Current() && _runner.Current()->IsOver())
    {
        OnErrandEnd.Raise(*_runner.Current(), ErrandRunner::Outcome::Over);
        EndErrand(0);
    }
    return true;
}

bool ScriptedPlayer::RunErrand(float seconds)
{
    const ErrandRunner::Outcome outcome = _runner.Step(seconds);
    if (_runner.IsThere() && !std::exchange(_hasArrived, true))
        OnArrival.Raise(*_runner.Current());
    // Being stuck outranks the outcome: it is told as a stall, not through OnErrandEnd, and ends
    // the errand even if the runner would go on.
    const bool isStuck = _runner.SecondsStuck() > Watchdog::MAX_STANDSTILL;
    if (isStuck)
    {
        const Vec3 at = _game.Get<PlayerView>().PlayerPosition();
        OnStall.Raise(fmt::format("The player is stuck at ({:.2f}, {:.2f}) on his way to {}", at.x, at.z,
                                  _runner.Current()->Zone->Path()));
        _runner.ForgetStuck();
    }

    if (!isStuck && outcome == ErrandRunner::Outcome::Running)
        return true;
    if (!isStuck)
        OnErrandEnd.Raise(*_runner.Current(), outcome);
    EndErrand(outcome == ErrandRunner::Outcome::Over ? 0 : REST_AFTER_FAILURE);
    return false;
}

void ScriptedPlayer::EndErrand(float rest)
{
    // A reference into the runner, so the break is noted before Drop. The longer rest counts: a
    // failure's 3 s against an errand's own 10 s gives 10.
    const Errand& errand = *_runner.Current();
    _breaks.push_back({errand.Zone, _now + std::max(rest, errand.Rest)});
    _runner.Drop();
}

void ScriptedPlayer::ChooseErrand()
{
    // A break of no length ends at _now itself, and <= clears it here, so its zone can be chosen
    // again in the same frame.
    std::erase_if(_breaks, [this](const Break& pause) { return pause.Until <= _now; });

    std::optional<Errand> best;
    float bestMerit = 0;
    for (Errand& errand : _chores.List())
    {
        if (std::ranges::count(_breaks, errand.Zone, &Break::Zone) > 0 ||
            !_wayfinder.CanReach(_wayfinder.PlaceOf(*errand.Zone)))
            continue;

        // The first errand in reach is taken even if its merit is negative; after that -5 beats
        // -8, and a tie keeps the earlier.
        if (const float merit = Merit(errand); !best || merit > bestMerit)
        {
            best = std::move(errand);
            bestMerit = merit;
        }
    }

    if (best)
    {
        OnErrand.Raise(*best);
        _runner.Start(std::move(*best));
        _hasArrived = false;
    }
    else
    {
        _nextChoice = _now + IDLE_INTERVAL;
    }
}

// Way is set against urgency one for one: urgency 10 under an arrow, 12 away, makes 10 + 40 - 12 =
// 38, and beats 20 + 14 - 2 = 32 for the open task's errand 2 away. ChooseErrand asks CanReach
// first.
float ScriptedPlayer::Merit(const Errand& errand) const
{
    const TaskConfig* task = _budget.OpenTask();
    return errand.Urgency + (_chores.IsPointedAt(*errand.Subject) ? ARROW_MERIT : 0) +
           (task && errand.Advances == task->TaskType ? TASK_MERIT : 0) -
           _wayfinder.WayLength(_wayfinder.PlaceOf(*errand.Zone));
}

} // namespace cellblock
