/*
 * Turns the command line into options, plays one game with them and reports how it went. The main
 * function checks and converts what was typed, and Play sets up the content, the store for saved
 * data and the listeners before it runs the playthrough. The report goes to standard output as one
 * line of JSON, while an exception ends up on standard error. The exit code tells success from
 * failure, and an exception counts as a failure too.
 */
#include "app/host/CheckedContent.h"
#include "app/host/HostOptions.h"
#include "app/host/Window.h"
#include "autoplay/Playthrough.h"
#include "engine/data/Content.h"
#include "engine/device/FilePreferences.h"
#include "engine/render/Renderer.h"
#include "game/core/GameSystem.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

using namespace cellblock;

// These two are game time and apply only when no minutes are given: the first without a goal, the
// second with one.
constexpr double DEFAULT_MINUTES = 10;
constexpr double DEFAULT_MINUTES_FOR_GOAL = 120;
// Real time, whatever speed the game's own clock runs at.
constexpr double DEFAULT_WALL_MINUTES = 60;

/// A year: more is a slip of the finger.
constexpr double MAX_MINUTES = 525'600;

/// Restarting more often than once a second of game time would restart before the game could do anything.
constexpr double MIN_RESTART_SECONDS = 1;

/// A finite number above `low`, or from it if `isLowAllowed`, up to `high`. Not a number, infinities and whatever lies
/// outside are refused before they are converted.
CLI::Validator Within(double low, double high, bool isLowAllowed = true)
{
    // Worded once for both the refusal and the help text, so that the two agree.
    const std::string range =
        isLowAllowed ? fmt::format("from {} to {}", low, high) : fmt::format("above {} and up to {}", low, high);
    // Captures by copy, because the validator is used long after this call has returned and its
    // parameters are gone. An empty string means that the text is accepted.
    return {[=](const std::string& text) -> std::string {
                double value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // The whole text must be used up: "10m" parses as 10 but stops before the m, and
                // is refused. "inf" and "nan" do parse, which is why finiteness is tested as well.
                const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
                // With a low of 0 that is not allowed, 0 is refused and 0.5 passes; with a low of
                // 5 that is allowed, 5 itself passes.
                if (isNumber && (value > low || (isLowAllowed && value == low)) && value <= high)
                    return {};
                return fmt::format("{} is not a number {}", text, range);
            },
            fmt::format("a number {}", range)};
}

/// A whole number that a seed can hold.
CLI::Validator IsSeed()
{
    return {[](const std::string& text) -> std::string {
                std::uint64_t value = 0;
                // Parsing into an unsigned type refuses "-1" rather than wrapping it round to a
                // huge seed, and a number too large for 64 bits comes back as an error.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error == std::errc() && end == text.data() + text.size())
                    return {};
                return fmt::format("{} is not a whole number from 0 to {}", text,
                                   std::numeric_limits<std::uint64_t>::max());
            },
            "a whole number"};
}

// What the command line sets. Play is handed on to the playthrough; the rest is used here, and the
// two limits in minutes reach it only as seconds, once main has converted them.
struct Options
{
    PlaythroughOptions Play;
    // Empty if not given, since the default depends on whether there is a goal, which is known
    // only after parsing.
    std::optional<double> Minutes;
    double WallMinutes = DEFAULT_WALL_MINUTES;
    std::filesystem::path ContentFolder;
    std::filesystem::path ShotsFolder;
    bool IsVerbose = false;
};

/// Saves numbered pictures of a game.
class Photographer
{
public:
    Photographer(Content& content, std::filesystem::path folder) : _renderer(content), _folder(std::move(folder))
    {
        // A folder that already exists is no error.
        std::filesystem::create_directories(_folder);
    }

    // The count goes up before it is used, so the first picture starts with 001. Padding to three
    // digits keeps the files in order by name up to 999.
    void Shoot(Engine& engine, const std::string& name)
    {
        _renderer.Draw(engine);
        _renderer.Capture().SavePng(_folder / fmt::format("{:03}-{}.png", ++_count, name));
    }

private:
    // Must stay above the renderer: members are built in the order of their declaration and
    // destroyed in reverse, so the context is there before the renderer and outlasts it.
    Window _context{Window::Offscreen()};
    Renderer _renderer;
    std::filesystem::path _folder;
    int _count = 0;
};

void Print(const PlaythroughReport& report, double wallSeconds)
{
    // Tenths of a second, so 12.34 becomes 12.3. A time that was never reached is written as null,
    // which cannot be mistaken for 0.
    const auto rounded = [](std::optional<double> seconds) {
        return seconds ? nlohmann::ordered_json(std::round(*seconds * 10) / 10) : nullptr;
    };
    // Four decimals, so 0.12344 becomes 0.1234, and null where there is no value.
    const auto share = [](std::optional<double> value) {
        return value ? nlohmann::ordered_json(std::round(*value * 10000) / 10000) : nullptr;
    };
    // The ordered kind of JSON keeps the fields in the order written here.
    const nlohmann::ordered_json line{{"reached", report.Reached},
                                      {"game_seconds", rounded(report.GameSeconds)},
                                      {"wall_seconds", rounded(wallSeconds)},
                                      {"tasks_claimed", report.TasksClaimed},
                                      {"rank", report.Rank},
                                      {"soft_earned", std::llround(report.SoftEarned)},
                                      {"errors", report.Errors},
                                      {"stalls", report.Stalls},
                                      {"covered", report.Covered},
                                      {"restarts", report.Restarts},
                                      {"first_money_seconds", rounded(report.FirstMoneyAt)},
                                      {"tutorial_seconds", rounded(report.TutorialFinishedAt)},
                                      {"longest_lull_seconds", rounded(report.LongestLull)},
                                      {"longest_payment_seconds", rounded(report.LongestPayment)},
                                      {"follower_overlap", share(report.FollowerOverlap)}};
    fmt::print("{}\n", line.dump());
}

// The playthrough holds on to things made here, so the order of the declarations matters: content,
// log and store come before it and are destroyed after it.
bool Play(const Options& options)
{
    const std::vector<std::filesystem::path> folders = ContentFolders(options.ContentFolder);
    Content content(folders);
    const CheckedContent checked(folders, CheckedContent::DefaultCacheFolder("cellblock"));
    PlaythroughOptions play = options.Play;
    // The content is checked during the run only if no earlier pass is on record for it.
    play.CheckContent = !checked.HasPassed();

    Log storeLog;
    // Without a data folder the saved game lives in memory and is gone when this function returns.
    const std::unique_ptr<MemoryPreferences> store =
        options.Play.DataFolder.empty() ? std::make_unique<MemoryPreferences>()
                                        : std::make_unique<FilePreferences>(options.Play.DataFolder, storeLog);
    Playthrough playthrough(content, *store, play);

    // Stays empty without a folder for pictures, and then no offscreen window or renderer is made.
    std::optional<Photographer> photographer;
    if (!options.ShotsFolder.empty())
    {
        photographer.emplace(content, options.ShotsFolder);
        // Listeners have to be added before the run, or they would miss what it raises. They
        // capture by reference, which holds because the run ends within this function.
        playthrough.OnMoment.Add(
            [&](const std::string& name) { photographer->Shoot(playthrough.GetGame().GetEngine(), name); });
    }
    if (options.IsVerbose)
    {
        playthrough.OnTrace.Add([&](const std::string& line) {
            fmt::print("{:7.1f} s {:6} $  {}\n", playthrough.Report().GameSeconds,
                       playthrough.GetGame().Get<GameSystem>().Soft().IntValue(), line);
        });
    }

    // A reference into the playthrough, not a copy, so it may be read only while that lives.
    const PlaythroughReport& report = playthrough.Run();
    // Reached only if the run did not throw, so content that broke it off is not remembered as
    // passed.
    if (play.CheckContent)
        checked.Remember();
    if (photographer)
        photographer->Shoot(playthrough.GetGame().GetEngine(), "end");
    // Printed after everything else, so that the report is the last line even when verbose. The
    // steady clock keeps the figure right if the system's time is changed during the run.
    Print(report, std::chrono::duration<double>(std::chrono::steady_clock::now() - options.Play.StartedAt).count());
    return report.Succeeded();
}

} // namespace

// The try block spans the whole function, so errors in setting up, parsing and playing all end in
// the one handler below.
int main(int argc, char** argv)
try
{
    // The run's time counts from here.
    Options options;
    // A reference, so that options bound to it below write straight into what Play receives.
    PlaythroughOptions& play = options.Play;
    std::string until;

    CLI::App app("Plays the game without a window, through the pointer alone, and watches for trouble. The last line "
                 "is a report in JSON. It fails on a missed goal, a logged error, a stall, five minutes in which "
                 "nothing is earned, and a run that takes too long.",
                 "cellblock-autoplay");
    app.add_option("--seed", play.Style.Seed, "The same seed plays the same game")
        ->check(IsSeed())
        ->capture_default_str();
    app.add_option("--minutes", options.Minutes, "Game time to play (10); with a goal, the limit (120)")
        ->check(Within(0, MAX_MINUTES, false));
    app.add_option("--wall-minutes", options.WallMinutes, "Real time after which the run fails")
        ->check(Within(0, MAX_MINUTES, false))
        ->capture_default_str();
    app.add_option("--until", until, "The goal")->check(CLI::IsMember({"tutorial", "last-task"}));
    // The limits are in seconds here, unlike those in minutes above: from 1 to 31,536,000.
    app.add_option("--restart-every", play.RestartEvery,
                   "Drop the game unsaved and start it again, every so many seconds")
        ->check(Within(MIN_RESTART_SECONDS, MAX_MINUTES * 60));
    app.add_flag("--restart-at-steps", play.RestartsAtSavedSteps, "Do so once at each saved step of the tutorial");
    app.add_option("--fps", play.FramesPerSecond, "Frames a second")->check(Within(5, 1000))->capture_default_str();
    app.add_option("--time-scale", play.TimeScale, "How fast the game's time runs")->check(Within(0.1, 10.0));
    app.add_flag("--monkey", play.Style.IsMonkey, "Mix in random drags and taps");
    app.add_flag("--watch-ads", play.Style.WatchesAds, "Also take the rewards that cost an advertisement");
    app.add_flag("--hands-off", play.Style.LeavesWorkToStaff, "Only collect and calm, and leave the rest to the staff");
    app.add_flag("--sighted", play.Style.IsSighted, "Know the world only by what is drawn, not by its colliders");
    app.add_option("--data-dir", play.DataFolder, "Load and save the game there, not in memory")
        ->check(commandline::IsPath());
    app.add_option("--content", options.ContentFolder, "The content folder")->check(commandline::IsContentFolder());
    app.add_option("--shots", options.ShotsFolder,
                   "Save a picture there at each tutorial step, task, window and stall, and fail where the interface "
                   "covers the officer, what the tutorial points at or a bubble or badge in the world")
        ->check(commandline::IsFolderToWrite());
    std::string size;
    app.add_option("--size", size, "The screen's size, WxH (540x1170)")->check(commandline::IsSize());
    app.add_flag("--verbose", options.IsVerbose, "Print what he does");
    // A status means that the program is to end now, with that as its exit code.
    if (const std::optional<int> status = commandline::Parse(app, argc, argv))
        return *status;

    if (!size.empty())
        play.ScreenSize = Vec2(ParseSize(size));
    // The check of what the interface covers has no option of its own: asking for pictures turns
    // it on.
    play.ChecksFraming = !options.ShotsFolder.empty();
    // The validator lets only two names through, so whatever is not "tutorial" here is
    // "last-task".
    if (!until.empty())
        play.Goal = until == "tutorial" ? PlayGoal::Tutorial : PlayGoal::LastTask;
    // With neither option this gives 600 s, with only a goal 7200 s, and with 5 minutes given 300
    // s, goal or not.
    play.MaxSeconds = 60 * options.Minutes.value_or(until.empty() ? DEFAULT_MINUTES : DEFAULT_MINUTES_FOR_GOAL);
    play.MaxWallSeconds = 60 * options.WallMinutes;

    return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    // Goes to standard error, so that a reader of standard output finds no message where the
    // report would be.
    fmt::print(stderr, "cellblock-autoplay: {}\n", error.what());
    return EXIT_FAILURE;
}
