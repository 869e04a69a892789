#pragma once

#include "engine/Engine.h"
#include "engine/device/Devices.h"

#include <filesystem>
#include <functional>

namespace cellblock
{

struct GameOptions
{
    EngineSetup Setup;

    /// Turns DevBuild on, whatever the settings say.
    bool DevBuild = false;
    LogLevel PrintFrom = LogLevel::Warning;

    /// Where the stand-ins for the analytics services write; nowhere if empty.
    std::filesystem::path DataFolder;

    /// The check takes a moment, and needs no repeating for content that has passed it.
    bool CheckContent = true;

    /// Runs before anything else is bound. What it binds takes the place of the game's own binding.
    std::function<void(Container&)> Prepare;
};

/// One whole game, from its loading window on. It needs no window, and is driven one frame at a time.
class Game
{
public:
    /// Throws a ContentError, before it has touched the saved game, if anything is wrong with the content.
    Game(Content& content, const Devices& devices, const GameOptions& options = {});

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds) { _engine.Step(seconds); }

    /// For the host to say that the system has put the game in the background, or brought it back.
    void SetInBackground(bool isInBackground);

    /// For the host, when the game is closed or goes to the background: keeps what the autosave would keep.
    void SaveNow();

    bool IsPlaying();
    Engine& GetEngine() { return _engine; }

    template <class T>
    T& Get()
    {
        return _engine.GetContainer().Resolve<T>();
    }

private:
    Engine _engine;
};

} // namespace cellblock
