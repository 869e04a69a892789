#include "app/host/DesktopDevices.h"
#include "app/host/FramePacer.h"
#include "app/host/HostOptions.h"
#include "app/host/Window.h"
#include "engine/data/Content.h"
#include "engine/render/Renderer.h"
#include "game/composition/Game.h"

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
    for (float seconds = 0; window.Pump(game.GetEngine()); seconds = pacer.Wait())
    {
        if (isInBackground != window.IsMinimized())
        {
            isInBackground = !isInBackground;
            game.SetInBackground(isInBackground);
        }

        game.Step(seconds);
        if (!isInBackground)
        {
            renderer.Draw(game.GetEngine());
            renderer.Present();
            window.Swap();
        }
    }
}

void Play(const Options& options)
{
    const auto size = options.Size.empty() ? std::nullopt : std::optional(ParseSize(options.Size));
    const auto dataFolder =
        options.DataFolder.empty() ? FilePreferences::DefaultFolder("cellblock") : options.DataFolder;
    const LogLevel printFrom = options.Dev ? LogLevel::Info : LogLevel::Warning;

    Content content(ContentFolders(options.ContentFolder));
    DesktopDevices desktop(dataFolder, printFrom);
    Window window("Cellblock", size);
    Renderer renderer(content);

    const EngineSetup setup{std::random_device()(), std::chrono::system_clock::now(), {window.PixelSize()}};
    Game game(content, desktop.Lend(renderer.DeviceName()),
              {.Setup = setup, .DevBuild = options.Dev, .PrintFrom = printFrom, .DataFolder = dataFolder});
    RunFrames(game, window, renderer);
}

} // namespace

int main(int argc, char** argv)
try
{
    Options options;
    CLI::App app("Cellblock: run a police station and its prison. Drag anywhere to walk.");
    app.set_version_flag("--version", "Cellblock " CELLBLOCK_VERSION);
    app.add_option("--data-dir", options.DataFolder, "Where the game is saved, in place of ~/.local/share/cellblock");
    app.add_option("--content", options.ContentFolder, "Another content folder");
    app.add_option("--size", options.Size, "The window's size, WxH");
    app.add_flag("--dev", options.Dev, "A developer's build: cheats, and the whole log");
    CLI11_PARSE(app, argc, argv);

    Play(options);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "cellblock: {}\n", error.what());
    return EXIT_FAILURE;
}
