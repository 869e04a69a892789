/*
 * Starts the game from the command line, runs it frame by frame until the window closes, and turns
 * failures into a message and an exit status. The options are parsed first. Play then builds the
 * devices, window, renderer and game, the later ones taking what the earlier ones provide, and
 * hands the game to RunFrames. An exception from any of this ends in Refuse, and so does a warning
 * returned by Play; by then Play's locals, the window among them, are already destroyed.
 */
#include "app/host/CheckedContent.h"
#include "app/host/DesktopDevices.h"
#include "app/host/FramePacer.h"
#include "app/host/HostOptions.h"
#include "app/host/Window.h"
#include "engine/data/Content.h"
#include "engine/render/Renderer.h"
#include "game/composition/Game.h"
#include "game/composition/SaveSystem.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

using namespace cellblock;

namespace
{

constexpr int FRAME_RATE = 60;

struct Options
{
    std::filesystem::path DataFolder;
    std::filesystem::path ContentFolder;
    std::string Size;
    bool Dev = false;
};

void RunFrames(Game& game, Window& window, Renderer& renderer)
{
    FramePacer pacer(FRAME_RATE);
    bool isInBackground = false;
    // Pump runs before each step, so the step sees fresh input, and a closed window ends the loop
    // without another step. The first step gets 0 seconds, because the pacer has not waited yet.
    for (float seconds = 0; window.Pump(game.GetEngine()); seconds = pacer.Wait())
    {
        // The game hears only of changes, not of the state in every frame. While minimized it is
        // still stepped; just the drawing below is left out.
        if (isInBackground != window.IsMinimized())
        {
            isInBackground = !isInBackground;
            game.SetInBackground(isInBackground);
        }

        game.Step(seconds);
        // Asked after the step, so that the save holds this frame too. Asking clears the flag, so
        // one departure saves once.
        if (window.TakeLeftForeground())
            game.SaveNow();
        if (!isInBackground)
        {
            renderer.Draw(game.GetEngine());
            renderer.Present();
            window.Swap();
        }
    }
    game.SaveNow();
}

/// Stops the game with a message for the player, who may have started it from the desktop: on standard error, and in a
/// message box where there is a display.
int Refuse(const std::string& message)
{
    fmt::print(stderr, "cellblock: {}\n", message);
    Window::ShowMessage(message);
    return EXIT_FAILURE;
}

/// What the player must hear once the window has gone: that the last moments could not be saved.
std::optional<std::string> Play(const Options& options)
{
    const auto size = options.Size.empty() ? std::nullopt : std::optional(ParseSize(options.Size));
    // Made absolute at once, so that a later change of the working directory cannot move the
    // folder.
    const auto dataFolder = std::filesystem::absolute(
        options.DataFolder.empty() ? FilePreferences::DefaultFolder("cellblock") : options.DataFolder);
    const LogLevel printFrom = options.Dev ? LogLevel::Info : LogLevel::Warning;

    const std::vector<std::filesystem::path> folders = ContentFolders(options.ContentFolder);
    Content content(folders);
    const CheckedContent checked(folders, CheckedContent::DefaultCacheFolder("cellblock"));
    DesktopDevices desktop(dataFolder, printFrom);
    // The window makes the GL context current, so it comes before the renderer. Locals are
    // destroyed in reverse order, which lets the renderer go while the context still exists.
    Window window("Cellblock", size);
    Renderer renderer(content);

    const EngineSetup setup{std::random_device()(), std::chrono::system_clock::now(), {window.PixelSize()}};
    const bool check = !checked.HasPassed();
    Game game(content, desktop.Lend(renderer.DeviceName()),
              {.Setup = setup,
               .DevBuild = options.Dev,
               .PrintFrom = printFrom,
               .DataFolder = dataFolder,
               .CheckContent = check});
    // Reached only if the game's constructor did not throw, so a start that failed is not
    // remembered as passed.
    if (check)
        checked.Remember();
    RunFrames(game, window, renderer);
    // Read after the last save in RunFrames, so that the outcome of that save counts.
    return game.Get<SaveSystem>().UnsavedWarning();
}

} // namespace

int main(int argc, char** argv)
try
{
    Options options;
    bool isVersionAsked = false;
    CLI::App app("Cellblock: run a police station and its prison. Drag anywhere to walk.", "cellblock");
    app.add_flag("--version", isVersionAsked, "Say which version this is");
    app.add_option("--data-dir", options.DataFolder, "Where the game is saved, in place of ~/.local/share/cellblock")
        ->check(commandline::IsPath());
    app.add_option("--content", options.ContentFolder, "Another content folder")->check(commandline::IsContentFolder());
    app.add_option("--size", options.Size, "The window's size, WxH")->check(commandline::IsSize());
    app.add_flag("--dev", options.Dev, "A developer's build: cheats, and the whole log");
    if (const std::optional<int> status = commandline::Parse(app, argc, argv))
        return *status;
    if (isVersionAsked)
    {
        // The program's own name counts, so a lone --version gives an argc of 2 and anything more
        // is refused.
        if (argc > 2)
            return commandline::UsageError(app, "--version takes nothing else");
        fmt::print("Cellblock " CELLBLOCK_VERSION "\n");
        return EXIT_SUCCESS;
    }

    if (const std::optional<std::string> warning = Play(options))
        return Refuse(*warning);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    return Refuse(error.what());
}
