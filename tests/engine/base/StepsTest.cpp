#include "support/EngineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace cellblock
{
namespace
{

class StepsTest : public EngineTest
{
protected:
    StepsTest()
    {
        _engine.OnTick.Add([this] {
            _steps.push_back(_engine.GetClock().DeltaTime());
            _unscaled += _engine.GetClock().UnscaledDeltaTime();
            _keys += _engine.GetInput().WasKeyPressed("S") ? 1 : 0;
            _held += _engine.GetInput().IsPointerHeld() ? 1 : 0;
        });
        _engine.OnServices.Add([this] { ++_services; });
    }

    void Frame(float seconds)
    {
        _steps.clear();
        _unscaled = 0;
        _keys = _held = _services = 0;
        _engine.Step(seconds);
    }

    float GameTime() const { return std::accumulate(_steps.begin(), _steps.end(), 0.0f); }

    std::vector<float> _steps;
    float _unscaled = 0;
    int _keys = 0;
    int _held = 0;
    int _services = 0;
};

TEST_F(StepsTest, AFrameIsPlayedInEvenStepsOfAtMostAThirtiethOfGameTime)
{
    struct Case
    {
        float Seconds;
        float TimeScale;
        std::size_t Steps;
    };
    const Case cases[] = {
        {1.0f / 60, 1, 1},
        {1.0f / 30, 1, 1},
        {1.0f / 15, 1, 2},
        {0.2f, 1, 6},
        {0.2f, 10, 60},
        {1.0f / 15, 10, 20},
        {1.0f / 144, 0.1f, 1},
        {1.0f / 1000, 1, 1},
        {0, 1, 1},
        // A hitch counts as the longest frame.
        {2, 1, 10},
    };
    for (const Case& frame : cases)
    {
        SCOPED_TRACE(fmt::format("{} s at {} times the speed", frame.Seconds, frame.TimeScale));
        _engine.GetClock().TimeScale = frame.TimeScale;
        const double before = _engine.GetClock().Time();
        Frame(frame.Seconds);

        const float played = std::min(frame.Seconds, Clock::MAX_FRAME_TIME);
        EXPECT_EQ(_steps.size(), frame.Steps);
        EXPECT_THAT(_steps, testing::Each(testing::FloatNear(played * frame.TimeScale / frame.Steps, 1e-6f)));
        EXPECT_NEAR(_unscaled, played, 1e-6f);
        EXPECT_NEAR(_engine.GetClock().Time() - before, played * frame.TimeScale, 1e-5);
        EXPECT_EQ(_services, 1);
    }
}

TEST_F(StepsTest, WhatAFrameBeginsWithIsSeenOnceAndWhatIsHeldInEveryStep)
{
    _engine.GetInput().PostKeyDown("S");
    _engine.GetInput().Post({PointerPhase::Down, {10, 10}});
    Frame(0.2f);
    EXPECT_EQ(_keys, 1);
    EXPECT_EQ(_held, 6);

    // Real seconds are counted once a frame, and in full: a hitch is capped for the game, not for them.
    int waited = 0;
    _engine.Waits().After(1.5f, Action([&] { ++waited; }));
    Frame(2);
    EXPECT_EQ(waited, 1);
    EXPECT_NEAR(_engine.GetClock().RealTime(), 2.2, 1e-6);
}

TEST_F(StepsTest, AChainOfRealTimeWaitsKeepsToRealTimeAtAnyFrameLength)
{
    // As paying does: each wait, once over, sets the next.
    for (const float framesPerSecond : {5.0f, 15.0f, 60.0f, 1000.0f})
    {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        int answered = 0;
        int sameFrame = 0;
        std::function<void()> next = [&] {
            ++answered;
            if (answered < 100)
                _engine.Waits().After(0.04f, Action(next));
        };
        _engine.Waits().After(0.04f, Action(next));
        // One of no time, set by a late call, still waits for the next frame.
        _engine.Waits().After(0.01f, Action([&] { _engine.Waits().After(0, Action([&] { ++sameFrame; })); }));
        Frame(1 / framesPerSecond);
        EXPECT_EQ(sameFrame, 0);

        for (long frame = std::lround(framesPerSecond) - 1; frame > 0; --frame)
            Frame(1 / framesPerSecond);
        EXPECT_NEAR(answered, 25, 1);
        EXPECT_EQ(sameFrame, 1);
        for (int frame = 0; frame < 4 * framesPerSecond; ++frame)
            Frame(1 / framesPerSecond);
    }
}

TEST_F(StepsTest, WhatAStepChangesHoldsForTheRestOfItsFrame)
{
    // Ten times the speed, set in the first step, plays what is left of the frame in ten times the steps.
    _engine.OnTick.Add([this] { _engine.GetClock().TimeScale = 10; });
    Frame(0.2f);
    EXPECT_EQ(_steps.size(), 51u);
    EXPECT_NEAR(GameTime(), 0.2f / 6 + 10 * 0.2f * 5 / 6, 1e-4f);

    // Something shown over the game in a step stops its time there.
    _engine.OnTick.Add([this] { _engine.GetClock().Suspended = true; });
    const double before = _engine.GetClock().Time();
    Frame(0.2f);
    EXPECT_EQ(_steps.size(), 1u);
    EXPECT_NEAR(_engine.GetClock().Time() - before, 1.0f / 30, 1e-6);
}

} // namespace
} // namespace cellblock
