#pragma once

#include "autoplay/FollowerSpacing.h"
#include "autoplay/Framing.h"
#include "autoplay/ScriptedPlayer.h"
#include "autoplay/Watchdog.h"
#include "engine/device/FakeDevices.h"
#include "game/composition/Game.h"
#include "game/core/GameFlag.h"
#include "game/core/TutorialStepAction.h"

#include <chrono>
#include <map>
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

/// Seconds of play, counted across restarts, by which the saved game must have gained something: money earned, a
/// purchase or a claimed task. What a restart loses was never gained.
constexpr double MAX_IDLENESS = 300;

/// Times in a row that the player may stand where one errand takes him, for as long as his patience lasts, with nothing
/// coming of it.
constexpr int MAX_VISITS_IN_VAIN = 5;

struct PlaythroughOptions
{
    PlayStyle Style;
    PlayGoal Goal = PlayGoal::None;

    /// Of play; loading does not count.
    double MaxSeconds = 600;

    /// Of real time since `StartedAt`, after which the run stops and fails, however far it has come.
    double MaxWallSeconds = 3600;

    /// When the run began, loading and the content check included: for a program, when it started.
    std::chrono::steady_clock::time_point StartedAt = std::chrono::steady_clock::now();
    float FramesPerSecond = 60;
    float TimeScale = 1;

    /// Drops the game unsaved after so many seconds of play, each time; never if 0.
    double RestartEvery = 0;

    /// Also drops it once after each step of the tutorial that is saved.
    bool RestartsAtSavedSteps = false;

    /// For the stand-ins of the analytics services.
    std::filesystem::path DataFolder;

    /// Whether the first start checks the content; a restart never does.
    bool CheckContent = true;

    /// In pixels; the game's own size if zero.
    Vec2 ScreenSize{0, 0};

    /// Fails the run where the interface covers the officer, what the tutorial points at or a bubble or badge.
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

    /// The longest time in which the saved game gained neither money, nor a purchase, nor a claimed task.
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
    /// What the player's errands are for, as far as the game shows it: when none of it changes, nothing came of one.
    struct Moment
    {
        float Soft = 0;

        /// Money on the registers' piles, which serving adds to.
        int Piled = 0;
        int Carried = 0;
        int Led = 0;
        int TasksClaimed = 0;
        int TaskId = 0;
        float TaskCount = 0;
        TutorialStepAction Step = TutorialStepAction::None;

        bool operator==(const Moment&) const = default;
    };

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
    void WatchSaves();
    Moment Now();
    void OnErrandEnd(const Errand& errand, ErrandRunner::Outcome outcome);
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

    /// What the store held when it was last looked at, and when the last gain before that look was made: a save seen
    /// later holds it.
    std::optional<std::string> _savedText;
    double _nextSaveLook = 0;
    double _earnedBeforeLook = 0;
    double _savedEarnedAt = 0;

    Moment _arrivedAt;
    std::map<std::pair<std::string_view, const SceneObject*>, int> _visitsInVain;
    double _payingSince = 0;
    double _lastPaidAt = 0;
    float _soft = 0;
    int _taskId = 0;
    TutorialStepAction _step = TutorialStepAction::None;
    const BaseWindow* _window = nullptr;
};

} // namespace cellblock
