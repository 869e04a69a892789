/*
 * Plays the game frame by frame with the scripted player and keeps a report of how it went. Run
 * repeats Step until the goal, the limit of play or the limit of real time; Step restarts the game
 * when that is due, lets the player act, advances the game and then makes the checks. Handlers
 * attached in StartPlaying fill in the same report while the game runs. A restart replaces the
 * game and all that hangs on it, while the report, the store and the times of the last gains carry
 * over.
 */
#include "autoplay/Playthrough.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "game/composition/SaveSystem.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/RankSystem.h"
#include "game/progression/tasks/GameTask.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/ui_framework/BaseWindow.h"
#include "game/units/UnitFactory.h"
#include "sdk/IAdMediation.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr double MAX_LOADING_TIME = 30;
// Seconds of play between two payments beyond which the second begins a new run of instalments.
constexpr double MAX_INSTALMENT_GAP = 0.3;

/// The game saves every three seconds.
constexpr double SAVED_AFTER = 3.2;

/// Seconds of play between looks at the store, for a new save.
constexpr double SAVE_LOOK_INTERVAL = 0.5;

/// What the player can carry.
constexpr GameParamType RESOURCES[] = {GameParamType::Res1, GameParamType::Res2, GameParamType::Res3,
                                       GameParamType::Res4, GameParamType::Res5, GameParamType::Res6,
                                       GameParamType::Res7};

} // namespace

Playthrough::Playthrough(Content& content, IPreferences& store, const PlaythroughOptions& options)
    : _content(content), _store(store), _options(options)
{
    // Loads the game to the end, so the constructor returns with one being played, or throws if
    // loading takes too long.
    StartGame();
}

const PlaythroughReport& Playthrough::Run()
{
    const auto wallSeconds = [this] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _options.StartedAt).count();
    };
    bool isOutOfTime = false;
    while (_report.GameSeconds < _options.MaxSeconds && !IsGoalReached())
    {
        // Looked at between frames only. Running out fails the run twice over: it counts as a
        // stall, and Reached stays false.
        if (wallSeconds() > _options.MaxWallSeconds)
        {
            isOutOfTime = true;
            OnStall(fmt::format("The run has taken more than {:g} s of real time", _options.MaxWallSeconds));
            break;
        }
        Step();
    }

    // The stretch still open at the end counts too; without this, a run with no purchase and no
    // claimed task would report a lull of 0.
    EndLull();
    CheckIdleness();
    _report.Reached = !isOutOfTime && (_options.Goal == PlayGoal::None || IsGoalReached());
    return _report;
}

void Playthrough::Step()
{
    // The game is replaced here, between frames, and not where the restart is decided, since
    // OnFlagChanged is called by the very game that would be destroyed.
    if (_report.GameSeconds >= _restartAt)
    {
        OnTrace.Raise("restart");
        // Counted before StartGame, which takes the new seed from it and skips the content check
        // once it is above 0.
        ++_report.Restarts;
        StartGame();
    }

    const float seconds = 1 / _options.FramesPerSecond;
    Player().Step(seconds);
    _game->Step(seconds);
    // Frames are a fixed length and play time is scaled: at 60 frames a second and a time scale of
    // 4, each frame adds about 0.067 s.
    _report.GameSeconds += seconds * _options.TimeScale;
    _spacing.Observe(_game->GetEngine().GetNavigation());
    _report.FollowerOverlap = _spacing.OverlapShare();
    CheckIdleness();
    WatchSaves();
    Watcher().Check();
    Observe();
    if (_framing)
        _framing->Check(seconds * _options.TimeScale, _window != nullptr);
}

ScriptedPlayer& Playthrough::Player()
{
    if (!_player)
        throw std::logic_error("no game is being played");
    return *_player;
}

Watchdog& Playthrough::Watcher()
{
    if (!_watchdog)
        throw std::logic_error("no game is being played");
    return *_watchdog;
}

void Playthrough::StartGame()
{
    // The framing, the watchdog and the player were built on the game, so they go before it. The
    // store drops what was not flushed only after the game is gone, so that nothing the old game
    // left unflushed reaches the next one.
    _framing.reset();
    _watchdog.reset();
    _player.reset();
    _game.reset();
    if (auto* store = dynamic_cast<MemoryPreferences*>(&_store))
        store->DropUnflushed();

    // Each start builds a new game, so this is done anew every time; the errors add up in one
    // report across restarts.
    const auto prepare = [this](Container& container) {
        if (_options.Ads)
            container.BindInstance<IAdMediation>(*_options.Ads);
        container.GetEngine().GetLog().OnMessage.Add(
            this, [this](LogLevel level, std::string_view) { _report.Errors += level == LogLevel::Error ? 1 : 0; });
    };
    const Devices devices{_store, _devices.Web, _devices.Links, _devices.Haptics, _devices.Notifications};
    // The number of restarts goes into the upper 32 bits of the seed, so each start gets another
    // one and a repeated run gets the same series. Seed 1 after two restarts is 1 + 2 * 2^32 =
    // 8589934593.
    _game = std::make_unique<Game>(
        _content, devices,
        GameOptions{.Setup = {.Seed = _options.Style.Seed + (std::uint64_t(_report.Restarts) << 32)},
                    .DataFolder = _options.DataFolder,
                    .CheckContent = _options.CheckContent && _report.Restarts == 0,
                    .Prepare = prepare});
    if (_options.ScreenSize.x > 0 && _options.ScreenSize.y > 0)
        _game->GetEngine().GetScreen().Size = _options.ScreenSize;

    // These frames do not add to GameSeconds, and the time scale is not set until StartPlaying.
    while (!_game->IsPlaying())
    {
        if (_game->GetEngine().GetClock().RealTime() > MAX_LOADING_TIME)
            throw std::runtime_error("The game does not finish loading");
        _game->Step(1 / _options.FramesPerSecond);
    }

    // What was gained since the last save is lost.
    _earnedAt = _savedEarnedAt;
    // Idleness goes on from the last gain that was saved: with one saved from 100 s, another at
    // 130 s unsaved and a restart at 132 s, 32 s have already gone by without a gain. The text is
    // read here so that the save just loaded is not taken for a new one. The visits are keyed by
    // objects of the game that is gone, so they must not be kept.
    _earnedBeforeLook = _savedEarnedAt;
    _savedText = _store.GetString(SaveSystem::KEY);
    _visitsInVain.clear();
    StartPlaying();
}

void Playthrough::StartPlaying()
{
    _game->GetEngine().GetClock().TimeScale = _options.TimeScale;
    // This also clears a restart that was due after a saved step, as the game has just been
    // started.
    _restartAt = _options.RestartEvery > 0 ? _report.GameSeconds + _options.RestartEvery : INFINITY;
    _window = nullptr;

    PlayStyle style = _options.Style;
    style.Seed += static_cast<std::uint64_t>(_report.Restarts) << 32;
    _player.emplace(*_game, style);
    _player->OnStall.Add(this, &Playthrough::OnStall);
    _player->OnErrand.Add(
        this, [this](const Errand& errand) { OnTrace.Raise(fmt::format("{}: {}", errand.Name, errand.Zone->Path())); });
    // What he meets on his way there is not what he came for.
    _player->OnArrival.Add(this, [this](const Errand&) { _arrivedAt = Now(); });
    _player->OnErrandEnd.Add(this, &Playthrough::OnErrandEnd);
    _watchdog.emplace(_game->GetEngine().GetContainer());
    _watchdog->OnStall.Add(this, &Playthrough::OnStall);
    if (_options.ChecksFraming)
    {
        _framing.emplace(_game->GetEngine().GetContainer());
        _framing->OnCovered.Add(this, [this](const std::string& trouble) {
            ++_report.Covered;
            _game->GetEngine().GetLog().Warning(fmt::format("After {:.1f} s: {}", _report.GameSeconds, trouble));
            OnMoment.Raise("covered");
        });
        _framing->OnLooked.Add(this, [this](const std::string& look) { OnMoment.Raise(look); });
    }

    GameParam& soft = _game->Get<GameSystem>().Soft();
    // Read before listening, so that the first change is measured against the loaded balance and
    // not against the one before the restart.
    _soft = soft.Value();
    soft.UpdatedEvent.Add(this, &Playthrough::OnSoftChanged);
    _game->Get<GameFlags>().FlagChange.Add(this, &Playthrough::OnFlagChanged);
    _game->Get<AppEventProvider>().AnalyticsChannel.Add(this, [this](GameEvents event, EventArgs args) {
        if (event != GameEvents::BuyPoint && event != GameEvents::BuyUpgrade)
            return;
        // An upgrade is named by the first argument; where that holds no such type, the purchase
        // is reported as a station.
        const auto* upgrade = ArgAt<GameParamType>(args, 0);
        OnTrace.Raise(fmt::format("bought {}", upgrade ? EnumName(*upgrade) : "a station"));
        EndLull();
        Earned();
    });
}

void Playthrough::OnSoftChanged()
{
    const float soft = _game->Get<GameSystem>().Soft().Value();
    // Puts the new balance in place of the old and keeps the difference: 50 to 47 is a payment, 47
    // to 60 a gain of 13, and no change does nothing.
    const float gain = soft - std::exchange(_soft, soft);
    if (gain < 0)
        OnPaid();
    if (gain <= 0)
        return;

    _report.SoftEarned += gain;
    Earned();
    _report.FirstMoneyAt = _report.FirstMoneyAt.value_or(_report.GameSeconds);
}

void Playthrough::OnPaid()
{
    const double now = _report.GameSeconds;
    // Payments at 10.0, 10.1 and 10.2 s make one run of 0.2 s. The next at 11.0 s comes after a
    // gap of 0.8 s, more than MAX_INSTALMENT_GAP, and begins a new run of length 0.
    if (now - std::exchange(_lastPaidAt, now) > MAX_INSTALMENT_GAP)
        _payingSince = now;
    _report.LongestPayment = std::max(_report.LongestPayment, now - _payingSince);
}

void Playthrough::OnFlagChanged(GameFlag flag, bool isSet)
{
    if (flag == GameFlag::TutorialFinished && isSet)
        _report.TutorialFinishedAt = _report.TutorialFinishedAt.value_or(_report.GameSeconds);

    const bool isSavedStep = isSet && EnumName(flag).starts_with("TutorialSaveStep");
    // Each flag brings about one restart in the whole playthrough. The list outlives the restart,
    // because a step that was set again afterwards would otherwise restart the game without end.
    if (_options.RestartsAtSavedSteps && isSavedStep && std::ranges::count(_restartedAfter, flag) == 0)
    {
        _restartedAfter.push_back(flag);
        // The wait is longer than the time between two saves, so the step is in the store by then.
        // A restart that is due sooner stands: a flag set at 100 s gives 103.2 s, unless 102 s was
        // planned already.
        _restartAt = std::min(_restartAt, _report.GameSeconds + SAVED_AFTER);
    }
}

void Playthrough::OnStall(const std::string& trouble)
{
    // The player, the watchdog and the run's own checks all report here. The message is logged as
    // a warning, so that one trouble is not counted among the errors as well.
    ++_report.Stalls;
    _game->GetEngine().GetLog().Warning(fmt::format("After {:.1f} s: {}", _report.GameSeconds, trouble));
    OnMoment.Raise("stall");
}

void Playthrough::Observe()
{
    const TaskSystem& tasks = _game->Get<TaskSystem>();
    const GameTask* task = tasks.GetTaskForUI();
    // A task that is shown but not yet claimed is taken off: a last id of 7 gives 6 while that
    // task is open, and 7 once it is claimed. The count may fall after a restart; it is stored
    // then, but only a rise is a gain.
    const int claimed = tasks.LastTaskId() - (task && !task->IsClaimed() ? 1 : 0);
    if (std::exchange(_report.TasksClaimed, claimed) < claimed)
    {
        EndLull();
        Earned();
    }
    _report.Rank = _game->Get<RankSystem>().GetCurrentRank();

    // While there is no task, the last id is kept, so the same task coming back is not announced
    // twice.
    if (task && std::exchange(_taskId, task->ID()) != task->ID())
        Announce(fmt::format("task-{}", _taskId));

    const TutorialStepAction step = _game->Get<TutorialSystem>().CurrentAction();
    // None is stored though not announced, so a step that comes back after it is announced again.
    if (std::exchange(_step, step) != step && step != TutorialStepAction::None)
        Announce(fmt::format("step-{}", EnumName(step)));

    const BaseWindow* window = Player().OpenWindow();
    // A window that is not opened counts as none. Step hands the result to the framing, which
    // judges nothing while one is open.
    window = window && window->IsOpened() ? window : nullptr;
    if (std::exchange(_window, window) != window && window)
        Announce(fmt::format("window-{}", window->Object().Name));
}

void Playthrough::Announce(const std::string& moment)
{
    OnTrace.Raise(moment);
    OnMoment.Raise(moment);
}

void Playthrough::EndLull()
{
    _report.LongestLull = std::max(_report.LongestLull, _report.GameSeconds - _lullSince);
    _lullSince = _report.GameSeconds;
}

void Playthrough::Earned()
{
    // Measures the stretch that ends now, before its start is moved; the other way round it would
    // always come out as 0.
    CheckIdleness();
    _earnedAt = _report.GameSeconds;
    _isIdle = false;
}

void Playthrough::CheckIdleness()
{
    const double idleness = _report.GameSeconds - _earnedAt;
    _report.LongestIdleness = std::max(_report.LongestIdleness, idleness);
    // The flag lets one long stretch raise one stall and not one in every frame; Earned clears it
    // for the next.
    if (idleness > MAX_IDLENESS && !std::exchange(_isIdle, true))
        OnStall(fmt::format("Nothing has been earned and saved for {:.0f} s", MAX_IDLENESS));
}

void Playthrough::WatchSaves()
{
    if (_report.GameSeconds < _nextSaveLook)
        return;

    // A save seen now was made since the last look, after whatever had been gained by then.
    _nextSaveLook = _report.GameSeconds + SAVE_LOOK_INTERVAL;
    std::optional<std::string> saved = _store.GetString(SaveSystem::KEY);
    // Say the last gain was at 9.8 s when the store was looked at at 10.0 s, and another came at
    // 10.2 s. A new save seen at 10.5 s may be older than that second gain, so only the one at 9.8
    // s is taken as saved. While flushing has a problem, the old text is kept, and the save is
    // compared again at the next look.
    if (saved != _savedText && !_store.FlushProblem())
    {
        _savedText = std::move(saved);
        _savedEarnedAt = _earnedBeforeLook;
    }
    _earnedBeforeLook = _earnedAt;
}

// Taken on arrival and again when the errand ends. The two are compared field by field, so any
// difference counts as something having come of the visit, even one that he did not bring about.
Playthrough::Moment Playthrough::Now()
{
    const GameTask* task = _game->Get<TaskSystem>().GetTaskForUI();
    const auto& items = _game->Get<CollectableItemsFactory>();
    Moment moment{.Soft = _game->Get<GameSystem>().Soft().Value(),
                  .Led = static_cast<int>(std::ssize(_game->Get<UnitFactory>().GetAllUnitsFromPlayer())),
                  .TasksClaimed = _report.TasksClaimed,
                  .TaskId = task ? task->ID() : 0,
                  .TaskCount = task ? task->CurrentCount() : 0,
                  .Step = _game->Get<TutorialSystem>().CurrentAction()};
    for (const GameParamType type : RESOURCES)
        moment.Carried += items.GetItemCountFromPlayer(type);
    for (const CashRegisterPoint* till :
         _game->Get<PointsFactory>().GetPointsViewTypeOf<CashRegisterPoint>(PointType::CashRegister))
        moment.Piled += till->CashCount();
    return moment;
}

void Playthrough::OnErrandEnd(const Errand& errand, ErrandRunner::Outcome outcome)
{
    // He came, stood as long as he would, and neither what he came for nor anything else that he could have done there
    // has happened: again and again, that is a stall, whatever else he does in between.
    int& inVain = _visitsInVain[{errand.Name, errand.Zone}];
    if (outcome == ErrandRunner::Outcome::Over || Now() != _arrivedAt)
    {
        inVain = 0;
        return;
    }
    if (++inVain < MAX_VISITS_IN_VAIN)
        return;

    // Begins again from 0, so the next stall for this errand takes MAX_VISITS_IN_VAIN more visits.
    inVain = 0;
    OnStall(fmt::format("The player has come to {} to {} {} times in a row, and nothing has come of it",
                        errand.Zone->Path(), errand.Name, MAX_VISITS_IN_VAIN));
}

bool Playthrough::IsGoalReached()
{
    // Without a goal this is always false, so that such a run goes on until its time is up.
    if (_options.Goal != PlayGoal::LastTask)
        return _options.Goal == PlayGoal::Tutorial && _game->Get<GameFlags>().Has(GameFlag::TutorialSaveStep14);

    // Uses the count that Observe stored in the last frame. A rank-up still pending keeps the run
    // going after the last task.
    return _report.TasksClaimed >= std::ssize(_game->Get<BalanceConfig>().Tasks) &&
           !_game->Get<RankSystem>().IsRankUpPending();
}

} // namespace cellblock
