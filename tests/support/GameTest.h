#pragma once

#include "engine/device/FakeDevices.h"
#include "game/composition/Game.h"
#include "game/core/ProjectSettings.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"

#include <memory>

namespace cellblock
{

struct BalanceConfig;

/// The real game without a window, on the shipped content. Only the device and the outside services are fakes. A test
/// fails if it logs an error that it does not take out of `_errors`.
class GameTest : public testing::Test
{
protected:
    GameTest();
    void TearDown() override;

    /// Content that this test has to itself, to override files in. Call it before the game starts.
    Content& OwnContent();

    /// Drops the running game, if any, without saving, and begins to load a new one from the same store.
    void Launch();

    /// Launches, and runs until the game is in play.
    void Start();

    /// Saves and starts again.
    void SaveAndRestart();

    void Run(float seconds);

    /// False if it has not come true within the limit.
    bool RunUntil(const std::function<bool()>& condition, float limit = 30);

    template <class T>
    T& Get()
    {
        return _game->Get<T>();
    }

    /// Takes the place of settings.json. The tutorial is skipped unless a test says otherwise.
    ProjectSettings _settings{.SkipTutorial = true};

    /// Changes the balance of every game that starts from here on.
    std::function<void(BalanceConfig&)> _tune;

    /// Binds the balance as `_tune` changes it, if it does; for a test that prepares the game in its own way.
    void BindTunedBalance(Container& container);
    GameOptions _options{.CheckContent = false};

    FakeDevices _devices;
    FakeAds _ads;
    FakeAnalytics _analytics;
    std::vector<std::string> _errors;

private:
    void BindFakes(Container& container);

    std::unique_ptr<Content> _ownContent;

protected:
    std::unique_ptr<Game> _game;
};

} // namespace cellblock
