#pragma once

#include "autoplay/FollowerSpacing.h"
#include "autoplay/Framing.h"
#include "autoplay/ScriptedPlayer.h"
#include "autoplay/Watchdog.h"
#include "engine/device/FakeDevices.h"
#include "game/composition/Game.h"
#include "game/core/GameFlag.h"
#include "game/core/TutorialStepAction.h"

#include <memory>
#include <optional>
#include <string>

namespace cellblock
{

class IAdMediation;

enum class PlayGoal
{
    /// To play until the time is up.
    None,

    /// The tutorial's step Finish.
    Tutorial,
    LastTask,
};

/// Seconds of play after the game last started, or after the last money earned, purchase or claimed task, by which
/// something must have been earned.
constexpr double MAX_IDLENESS = 300;

struct PlaythroughOptions
{
    PlayStyle Style;
    PlayGoal Goal = PlayGoal::None;

    /// Of play; loading does not count.
    double MaxSeconds = 600;

    /// Of real time, after which the run stops and fails, however far it has come.
    double MaxWallSeconds = 3600;
    float FramesPerSecond = 60;
    float TimeScale = 1;

    /// Drops the game unsaved after so many seconds of play, each time; never if 0.
    double RestartEvery = 0;

    /// Also drops it once after each step of the tutorial that is saved.
    bool RestartsAtSavedSteps = false;

    /// For the stand-ins of the analytics services.
    std::filesystem::path DataFolder;

    /// In pixels; the game's own size if zero.
    Vec2 ScreenSize{0, 0};

    /// Fails the run where the interface covers the officer or what the tutorial points at.
    bool ChecksFraming = false;

    /// Takes the place of the stand-in for the advertisements. It must outlive the playthrough.
    IAdMediation* Ads = nullptr;
};

/// How a playthrough went. Times are seconds of play.
struct PlaythroughReport
{
    bool Reached = false;
    double GameSeconds = 0;
    int TasksClaimed = 0;
    int Rank = 0;
    double SoftEarned = 0;
    int Errors = 0;
    int Stalls = 0;
    int Restarts = 0;
    std::optional<double> FirstMoneyAt;
    std::optional<double> TutorialFinishedAt;

    /// The longest time without a purchase and without a claimed task.
    double LongestLull = 0;

    /// The longest unbroken run of instalments.
    double LongestPayment = 0;

    /// Of all frames of all followers, the share in which one stood in his leader or in another follower.
    std::optional<double> FollowerOverlap;
    /// The longest time without money earned, a purchase or a claimed task, since the game last started.
    double LongestIdleness = 0;

    /// Looks in the tutorial at which the interface covered the officer or what a step points at.
    int Covered = 0;

    bool Succeeded() const { return Reached && Errors == 0 && Stalls == 0 && Covered == 0; }
};

/// Lets the scripted player play the real game on one store, under the watchdog's eye and as fast as it can. A game in
/// which nothing is earned for five minutes has gone wrong, with a goal or without.
class Playthrough final : public Tracked
{
public:
    /// A new step of the tutorial, a new task or a window has come up; with a name for it.
    Event<const std::string&> OnMoment;

    /// One line for everything that he does and that happens.
    Event<const std::string&> OnTrace;

    /// The content and the store must outlive it.
    Playthrough(Content& content, IPreferences& store, const PlaythroughOptions& options);

    /// Plays until the goal is reached or the time is up.
    const PlaythroughReport& Run();

    /// Plays one frame.
    void Step();

    /// Another one after every restart.
    Game& GetGame() { return *_game; }
    const PlaythroughReport& Report() const { return _report; }

private:
    void StartGame();
    void StartPlaying();

    /// They are there while a game is played.
    ScriptedPlayer& Player();
    Watchdog& Watcher();
    void OnSoftChanged();
    void OnPaid();
    void OnFlagChanged(GameFlag flag, bool isSet);
    void OnStall(const std::string& trouble);
    void Observe();
    void Announce(const std::string& moment);
    void EndLull();
    void Earned();
    void CheckIdleness();
    bool IsGoalReached();

    Content& _content;
    IPreferences& _store;
    PlaythroughOptions _options;
    PlaythroughReport _report;
    FakeDevices _devices;
    std::unique_ptr<Game> _game;
    std::optional<ScriptedPlayer> _player;
    std::optional<Watchdog> _watchdog;
    std::optional<Framing> _framing;
    FollowerSpacing _spacing;

    double _restartAt = 0;
    std::vector<GameFlag> _restartedAfter;
    double _lullSince = 0;
    double _earnedAt = 0;
    bool _isIdle = false;
    double _payingSince = 0;
    double _lastPaidAt = 0;
    float _soft = 0;
    int _taskId = 0;
    TutorialStepAction _step = TutorialStepAction::None;
    const BaseWindow* _window = nullptr;
};

} // namespace cellblock
