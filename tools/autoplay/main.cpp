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

#include <chrono>
#include <cmath>

namespace
{

using namespace cellblock;

constexpr double DEFAULT_MINUTES = 10;
constexpr double DEFAULT_MINUTES_FOR_GOAL = 120;

struct Options
{
    PlaythroughOptions Play;
    std::optional<double> Minutes;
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
        std::filesystem::create_directories(_folder);
    }

    void Shoot(Engine& engine, const std::string& name)
    {
        _renderer.Draw(engine);
        _renderer.Capture().SavePng(_folder / fmt::format("{:03}-{}.png", ++_count, name));
    }

private:
    Window _context{Window::Offscreen()};
    Renderer _renderer;
    std::filesystem::path _folder;
    int _count = 0;
};

void Print(const PlaythroughReport& report, double wallSeconds)
{
    const auto rounded = [](std::optional<double> seconds) {
        return seconds ? nlohmann::ordered_json(std::round(*seconds * 10) / 10) : nullptr;
    };
    const auto share = [](std::optional<double> value) {
        return value ? nlohmann::ordered_json(std::round(*value * 10000) / 10000) : nullptr;
    };
    const nlohmann::ordered_json line{{"reached", report.Reached},
                                      {"game_seconds", rounded(report.GameSeconds)},
                                      {"wall_seconds", rounded(wallSeconds)},
                                      {"tasks_claimed", report.TasksClaimed},
                                      {"rank", report.Rank},
                                      {"soft_earned", std::llround(report.SoftEarned)},
                                      {"errors", report.Errors},
                                      {"stalls", report.Stalls},
                                      {"restarts", report.Restarts},
                                      {"first_money_seconds", rounded(report.FirstMoneyAt)},
                                      {"tutorial_seconds", rounded(report.TutorialFinishedAt)},
                                      {"longest_lull_seconds", rounded(report.LongestLull)},
                                      {"longest_payment_seconds", rounded(report.LongestPayment)},
                                      {"follower_overlap", share(report.FollowerOverlap)}};
    fmt::print("{}\n", line.dump());
}

bool Play(const Options& options)
{
    const auto start = std::chrono::steady_clock::now();
    Content content(ContentFolders(options.ContentFolder));

    Log storeLog;
    const std::unique_ptr<MemoryPreferences> store =
        options.Play.DataFolder.empty() ? std::make_unique<MemoryPreferences>()
                                        : std::make_unique<FilePreferences>(options.Play.DataFolder, storeLog);
    Playthrough playthrough(content, *store, options.Play);

    std::optional<Photographer> photographer;
    if (!options.ShotsFolder.empty())
    {
        photographer.emplace(content, options.ShotsFolder);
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

    const PlaythroughReport& report = playthrough.Run();
    if (photographer)
        photographer->Shoot(playthrough.GetGame().GetEngine(), "end");
    Print(report, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return report.Succeeded();
}

} // namespace

int main(int argc, char** argv)
try
{
    Options options;
    PlaythroughOptions& play = options.Play;
    std::string until;

    CLI::App app("Plays the game without a window, through the pointer alone, and watches for trouble. The last line "
                 "is a report in JSON. It fails on a missed goal, a logged error or a stall.");
    app.add_option("--seed", play.Style.Seed, "The same seed plays the same game")->capture_default_str();
    app.add_option("--minutes", options.Minutes, "Game time to play (10); with a goal, the limit (120)")
        ->check(CLI::PositiveNumber);
    app.add_option("--until", until, "The goal")->check(CLI::IsMember({"tutorial", "last-task"}));
    app.add_option("--restart-every", play.RestartEvery,
                   "Drop the game unsaved and start it again, every so many seconds")
        ->check(CLI::PositiveNumber);
    app.add_flag("--restart-at-steps", play.RestartsAtSavedSteps, "Do so once at each saved step of the tutorial");
    app.add_option("--fps", play.FramesPerSecond, "Frames a second")->check(CLI::Range(5, 1000))->capture_default_str();
    app.add_option("--time-scale", play.TimeScale, "How fast the game's time runs")->check(CLI::Range(0.1, 10.0));
    app.add_flag("--monkey", play.Style.IsMonkey, "Mix in random drags and taps");
    app.add_flag("--watch-ads", play.Style.WatchesAds, "Also take the rewards that cost an advertisement");
    app.add_flag("--hands-off", play.Style.LeavesWorkToStaff, "Only collect and calm, and leave the rest to the staff");
    app.add_flag("--sighted", play.Style.IsSighted, "Know the world only by what is drawn, not by its colliders");
    app.add_option("--data-dir", play.DataFolder, "Load and save the game there, not in memory");
    app.add_option("--content", options.ContentFolder, "The content folder");
    app.add_option("--shots", options.ShotsFolder,
                   "Save a picture there at each tutorial step, task, window and stall");
    app.add_flag("--verbose", options.IsVerbose, "Print what he does");
    CLI11_PARSE(app, argc, argv);

    if (!until.empty())
        play.Goal = until == "tutorial" ? PlayGoal::Tutorial : PlayGoal::LastTask;
    play.MaxSeconds = 60 * options.Minutes.value_or(until.empty() ? DEFAULT_MINUTES : DEFAULT_MINUTES_FOR_GOAL);

    return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "cellblock-autoplay: {}\n", error.what());
    return EXIT_FAILURE;
}
