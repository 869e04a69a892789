/*
 * Builds the real game around fake devices and services, and steps it by fixed frames. Launch
 * creates the game, whose Prepare option calls back into BindFakes to put in the settings, the
 * fakes and any tuned balance. Start then steps frames until play begins. Content is shared
 * between tests unless one has asked for its own, while devices and fakes belong to the fixture
 * and so outlast a restart.
 */
#include "support/GameTest.h"

#include "engine/data/Fields.h"
#include "game/core/balance/GameBalanceConfigs.h"
#include "game/core/save/ISaveSystem.h"

namespace cellblock
{

namespace
{

constexpr float LOADING_LIMIT = 5;

std::unique_ptr<Content> OpenContent()
{
    return std::make_unique<Content>(std::vector<std::filesystem::path>{CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR});
}

Content& SharedContent()
{
    // Opened on first use and kept for the whole process, so later tests skip that cost; overrides
    // belong in OwnContent.
    static const std::unique_ptr<Content> content = OpenContent();
    return *content;
}

} // namespace

GameTest::GameTest()
{
    _options.Prepare = [this](Container& container) { BindFakes(container); };
}

void GameTest::TearDown()
{
    EXPECT_THAT(_errors, testing::IsEmpty());
}

Content& GameTest::OwnContent()
{
    if (!_ownContent)
        _ownContent = OpenContent();
    return *_ownContent;
}

void GameTest::Launch()
{
    // The old game is destroyed first, so whatever it leaves unflushed on its way out is dropped
    // too, and two games never share the devices.
    _game.reset();
    _devices.Preferences.DropUnflushed();
    _game = std::make_unique<Game>(_ownContent ? *_ownContent : SharedContent(), _devices.Lend(), _options);
}

void GameTest::Start()
{
    Launch();
    if (!RunUntil([this] { return _game->IsPlaying(); }, LOADING_LIMIT))
        throw std::runtime_error("the game did not finish loading");
}

void GameTest::SaveAndRestart()
{
    Get<ISaveSystem>().Save();
    Start();
}

void GameTest::Run(float seconds)
{
    for (long frame = std::lround(seconds / FRAME); frame > 0; --frame)
        _game->Step(FRAME);
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float limit)
{
    // The condition is tested before each frame and once more at the end. A limit of 5 seconds
    // allows 300 frames, and a condition that already holds costs none.
    for (long frame = std::lround(limit / FRAME); frame > 0 && !condition(); --frame)
        _game->Step(FRAME);
    return condition();
}

void GameTest::BindFakes(Container& container)
{
    // Each launch brings a new engine with its own log, so the listener is added every time, while
    // the errors gather in one list.
    container.GetEngine().GetLog().OnMessage.Add([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            _errors.emplace_back(message);
    });
    container.BindInstance(_settings);
    container.BindInstance<IAdMediation>(_ads);
    container.BindInstance<FakeAnalytics, IEventReporter, IPublisherAnalytics>(_analytics);

    BindTunedBalance(container);
}

void GameTest::BindTunedBalance(Container& container)
{
    if (!_tune)
        return;

    Content& content = container.GetEngine().GetContent();
    // Read afresh for every launch, so the changes made by `_tune` do not pile up over restarts.
    auto balance = ReadAs<BalanceConfig>(content.ReadData("balance.json"), content);
    _tune(balance);
    container.Bind<GameBalanceConfigs>(balance);
}

} // namespace cellblock
