#include "autoplay/Playthrough.h"

#include "engine/data/Content.h"
#include "game/composition/SaveSystem.h"
#include "game/core/GameFlags.h"

#include <gmock/gmock.h>

namespace cellblock
{
namespace
{

/// Whatever the game itself writes, at any moment of a whole game, loads again as it was written.
TEST(SavedGameTest, TheSaveAfterEveryStepAndEveryTaskOfAWholeGameLoadsBackTheSame)
{
    Content content{{CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR}};
    MemoryPreferences store;
    Playthrough playthrough(content, store, {.Goal = PlayGoal::LastTask, .MaxSeconds = 7200, .FramesPerSecond = 20});

    std::vector<std::pair<std::string, Snapshot>> saves;
    playthrough.OnMoment.Add([&](const std::string& moment) {
        if (!moment.starts_with("window-"))
            saves.emplace_back(moment, playthrough.GetGame().Get<SaveSystem>().SaveData());
    });
    ASSERT_TRUE(playthrough.Run().Succeeded());

    // Before the first checkpoint the game is not kept, so those saves load as a new game.
    int loads = 0;
    for (const auto& [moment, saved] : saves)
    {
        SCOPED_TRACE(moment);
        FakeDevices devices;
        devices.Preferences.SetString(SaveSystem::KEY, saved.ToText());
        devices.Preferences.SetInt("privacy_policy", 1);
        devices.Preferences.Flush();
        Game game(content, devices.Lend(), {.CheckContent = false});
        for (int frame = 0; frame < 100 && !game.IsPlaying(); ++frame)
            game.Step(0.05f);
        ASSERT_TRUE(game.IsPlaying());
        EXPECT_EQ(devices.Preferences.SetAsideCount(), 0);
        if (!devices.Preferences.HasKey(SaveSystem::KEY))
        {
            EXPECT_EQ(loads, 0) << "a game from after the first checkpoint was not kept";
            continue;
        }

        // Stations and the tutorial's resume set flags of their own as they are restored, and the resume of the angry
        // prisoner's step takes its own flag back.
        ++loads;
        Snapshot loaded = game.Get<SaveSystem>().SaveData();
        std::vector<GameFlag> flags = saved.Flags;
        std::erase(flags, GameFlag::TutorialSaveStep16);
        EXPECT_THAT(loaded.Flags, testing::IsSupersetOf(flags));
        loaded.Flags = saved.Flags;
        EXPECT_EQ(loaded.ToText(), saved.ToText());
    }
    EXPECT_GT(loads, 40);
}

} // namespace
} // namespace cellblock
