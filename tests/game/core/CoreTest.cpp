/*
 * Tests the small building blocks of the game one at a time: parameters, progress timers, delayed
 * calls, events, weighted picks, list helpers and balance data. CoreTest builds the factories and
 * the invoke system without a whole game, and its tests pass time by calling Tick themselves.
 * Callbacks go to one Owner, whose string shows both how often and in which order they came.
 */
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Limits.h"
#include "game/core/Lists.h"
#include "game/core/Random.h"
#include "game/core/balance/BasePointConfig.h"
#include "game/core/balance/TaskConfig.h"
#include "support/EngineTest.h"

namespace cellblock
{

namespace
{

using testing::ElementsAre;
using enum GameParamType;

// Each callback appends its letter, so "ABB" means A once and then B twice.
struct Owner final : Tracked, IGameParam, IGameProgress
{
    std::string Calls;

    void A() { Calls += 'A'; }
    void B() { Calls += 'B'; }
};

class CoreTest : public EngineTest
{
protected:
    CoreTest()
    {
        // With pools this small, an object that was given back is the next one handed out, which
        // lets the tests check that nothing of its former use is left.
        _container.Bind<Pool<GameParam>>(1);
        _container.Bind<Pool<GameProgress>>(1);
        _container.Bind<GameFlags>();
    }

    Container& _container = _engine.GetContainer();
    GameParamFactory _params{_container};
    GameProgressFactory _progresses{_container};
    InvokeSystem _invoke;
    Owner _owner;
};

TEST_F(CoreTest, AParameterExistsOnceInEachRegistry)
{
    // Saved and unsaved parameters are kept apart, so the same owner and type can have one of
    // each. Asking for an existing one returns it, here the unsaved one for the third call.
    GameParam& unsaved = _params.CreateParam(_owner, Speed, 1);
    GameParam& saved = _params.CreateParam(_owner, Speed, -2.9f, true);
    EXPECT_EQ(&_params.CreateParam(_owner, Speed, 5), &unsaved);
    EXPECT_EQ(_params.GetParam<Owner>(Speed), &saved);
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(saved.IntValue(), -2);

    unsaved.UpdatedEvent.Add(&_owner, &Owner::A);
    // Removes only the unsaved parameter; the saved one is still found afterwards.
    _params.RemoveParams(_owner);
    EXPECT_EQ(_params.GetParam(_owner, Speed), &saved);

    GameParam& reused = _params.CreateParam(_owner, Capacity, 3);
    ASSERT_EQ(&reused, &unsaved);
    // The object still had A attached when it was removed. If the handler had stayed, this change
    // would call it.
    reused.Change(1);
    EXPECT_EQ(_owner.Calls, "");
}

TEST_F(CoreTest, TimersLoopOrRest)
{
    GameProgress& looped = _progresses.CreateProgress(_owner, Timer, 1);
    GameProgress& once = _progresses.CreateProgress(_owner, SadTimer, 1, false);
    looped.CompletedEvent.Add(&_owner, &Owner::A);
    once.CompletedEvent.Add(&_owner, &Owner::B);

    // The tick covers two and a half rounds of the loop but completes it once, and the surplus is
    // dropped. The next tick therefore ends at 0.5; a surplus carried over would have brought
    // another A.
    _progresses.Tick(2.5f);
    _progresses.Tick(0.5f);
    EXPECT_EQ(_owner.Calls, "AB");
    EXPECT_EQ(looped.CurrentValue(), 0.5f);
    EXPECT_TRUE(once.Pause().IsCompleted());

    // The timer still stands at its end, so even a tick of zero completes it again.
    once.Play();
    _progresses.Tick(0);
    EXPECT_EQ(_owner.Calls, "ABB");

    _progresses.RemoveProgresses(_owner);
    GameProgress& reused = _progresses.CreateProgress(_owner, Timer, 1);
    EXPECT_TRUE(reused.IsActive());
    EXPECT_EQ(reused.CompletedEvent.Count(), 0);
}

TEST_F(CoreTest, DelayedCallsCanBeCheckedCancelledAndChained)
{
    _invoke.StartInvoke({&_owner, &Owner::A}, 1);
    _invoke.StartInvoke({&_owner, &Owner::A}, 2);
    _invoke.StartInvoke({&_owner, &Owner::B}, 1, true);
    // One cancel does not remove every pending A: none is called in the first tick, but one is in
    // the text after the second.
    _invoke.CancelInvoke({&_owner, &Owner::A});
    _invoke.Tick(1);
    EXPECT_EQ(_owner.Calls, "");

    // When it runs, this call starts another, so pending calls may be added while the system is
    // working through them.
    _invoke.StartInvoke([&] { _invoke.StartInvoke({&_owner, &Owner::B}, 1); }, 0, true);
    _invoke.Tick(1);
    EXPECT_EQ(_owner.Calls, "AB");

    _invoke.StartExternalInvoke({&_owner, &Owner::A}, 1);
    _invoke.StartExternalInvoke({&_owner, &Owner::B}, 1);
    _invoke.Clear();
    _invoke.ForceTick(1);
    _invoke.ForceTick(1);
    EXPECT_EQ(_owner.Calls, "ABB");
}

TEST_F(CoreTest, AClosedChannelDropsItsEvents)
{
    AppEventProvider events(_container);
    std::vector<GameEvents> heard;
    for (auto* channel : {&events.TutorialChannel, &events.TasksChannel})
        channel->Add([&](GameEvents event, EventArgs) { heard.push_back(event); });
    // Raises one event for tasks and two for the tutorial, then returns what was heard and empties
    // the list for the next round.
    const auto raiseAll = [&] {
        events.TriggerEvent(AppEventType::Tasks, GameEvents::PutPrisoner);
        events.TriggerEvent(AppEventType::Tutorial, GameEvents::BuyCell);
        events.TriggerEvent(AppEventType::Tutorial, GameEvents::SaveLoaded);
        return std::exchange(heard, {});
    };

    EXPECT_THAT(raiseAll(), ElementsAre(GameEvents::SaveLoaded));
    events.IsTutorialPlaying = true;
    _container.Resolve<GameFlags>().Set(GameFlag::FirstTask);
    // Each event appears once, so those dropped in the first round were not held back for later.
    EXPECT_THAT(raiseAll(), ElementsAre(GameEvents::PutPrisoner, GameEvents::BuyCell, GameEvents::SaveLoaded));
}

TEST_F(CoreTest, AWeightedPickFollowsTheWeights)
{
    Random random(_container);
    std::array<int, 3> picks{};
    for (int i = 0; i < 4000; ++i)
        ++picks.at(random.GetRandomItemIndex(std::array{1.0f, 0.0f, 3.0f}));

    // A weight of 1 out of 4 gives a quarter of 4000 picks; the margin of 100 is more than three
    // standard deviations.
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(random.GetRandomItemIndex({}), -1);

    // Negative weights let the walk run past every item half of the time; it then stops at the last.
    std::array<int, 2> pastTheEnd{};
    for (int i = 0; i < 100; ++i)
        ++pastTheEnd.at(random.GetRandomItemIndex(std::array{-1.0f, -1.0f}));
    EXPECT_GT(pastTheEnd[1], 0);
}

TEST(ToolsTest, TakeCrossedBoundsAndEmptyLists)
{
    // The lower bound of 10 lies above the upper bound of 3, and the upper one wins.
    EXPECT_EQ(Clamp(5, 10, 3), 3);
    EXPECT_EQ(IncInRange(-2, -5, 4), -4);
    EXPECT_TRUE(SamePositiveness(0, 7));

    std::vector list{4};
    EXPECT_EQ(PopFirst(list), 4);
    // An emptied list yields a zero value and does not fail.
    EXPECT_EQ(PopFirst(list), 0);
}

TEST(BalanceTest, AStationFallsBackToItsLastLevelAndToOne)
{
    // Only levels 1 and 5 are listed. Level 7 takes the 2 of level 5, and Capacity, which no level
    // has, becomes 1.
    const BasePointConfig config{.Levels = {{1, {{Timer, 4}}}, {5, {{Timer, 2}}}}};
    EXPECT_EQ(config.GetParam(1, Timer).BaseValue, 4);
    EXPECT_EQ(config.GetParam(7, Timer).BaseValue, 2);
    EXPECT_EQ(config.GetParam(1, Capacity).BaseValue, 1);
}

TEST(BalanceTest, ARewardIsReadFromItsText)
{
    const auto parse = [](std::string text) {
        TaskConfig task{.RewardText = std::move(text)};
        // The config is built by hand here, so the step that turns RewardText into Reward has to
        // be called explicitly.
        task.OnParsed();
        return task.Reward ? fmt::format("{} {} {}", EnumName(task.Reward->Type), task.Reward->Amount, task.Reward->Id)
                           : "none";
    };

    // Hyphens separate type, amount and id, and the case of the type does not matter. A missing
    // amount becomes 1 and a missing id 0.
    EXPECT_EQ(parse("res3-2.5-4"), "Res3 2.5 4");
    EXPECT_EQ(parse("Soft"), "Soft 1 0");
    for (const char* text : {"", "Soft-0", "Gold-5", "None-5", "Soft-x"})
        EXPECT_EQ(parse(text), "none") << text;
}

} // namespace

} // namespace cellblock
