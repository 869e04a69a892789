/*
 * Checks the timing of tweens: delays, sequences, loops, clocks, paths and what happens on a kill
 * or an exception. Callbacks made by Say append words to one string, so a comparison shows both
 * which callbacks ran and in what order. Time passes through Run or Step, except for the manual
 * clock, which a test advances itself.
 */
#include "engine/tween/Tweener.h"

#include "support/EngineTest.h"

namespace cellblock
{
namespace
{

class TweenTest : public EngineTest
{
protected:
    Tweener& _tweens = _engine.Tweens();
    SceneObject& _object = Spawn("{}");
    std::string _heard;

    // The action keeps the bare pointer, so the word must outlive the tween, as a string literal
    // does.
    Action Say(const char* word)
    {
        return [this, word] { _heard += word; };
    }
};

TEST_F(TweenTest, TheStartValueIsReadAfterTheDelay)
{
    _tweens.Move(_object, {4, 0, 0}, 1).SetDelay(1).SetRelative().OnComplete(Say("done"));
    Run(0.5f);
    // Moved during the delay, so a start value read at creation would be 0 instead of 10.
    _object.SetPosition({10, 0, 0});
    Run(1);
    // At 1.5 s the move is half through its time, yet the default ease has covered three quarters
    // of the way: 10 + 0.75 * 4 = 13.
    EXPECT_NEAR(_object.Position().x, 13, 1e-3f);
    Run(1);
    EXPECT_EQ(_object.Position().x, 14);
    EXPECT_EQ(_heard, "done");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame)
{
    // The move ends at 0.1 s. The joined scale starts with it and, after its delay, ends at 0.15
    // s. The interval counts from the later end, so "c" and "d" are due at 0.25 s, just after the
    // first step of 0.24 s.
    _tweens.Sequence(_object)
        .Append(_tweens.Move(_object, {1, 0, 0}, 0.1f).OnComplete(Say("a")))
        .Join(_tweens.Scale(_object, Vec3(2), 0.05f).SetDelay(0.1f).OnComplete(Say("b")))
        .AppendInterval(0.1f)
        .AppendCallback(Say("c"))
        .OnComplete(Say("d"));
    _engine.Step(0.24f);
    EXPECT_EQ(_heard, "ab");
    _engine.Step(0.3f);
    EXPECT_EQ(_heard, "abcd");
}

TEST_F(TweenTest, LoopsRestartOrSwingBack)
{
    _tweens.Scale(_object, Vec3(3), 1).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    _tweens.Sequence(_object)
        .Append(_tweens.Move(_object, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetRelative())
        .AppendCallback(Say("x"))
        .SetLoops(Tween::FOREVER);
    Run(1.75f);
    // The second pass swings back: after 0.75 s of it the scale is 3 - 0.75 * 2 = 1.5.
    EXPECT_NEAR(_object.LocalScale().x, 1.5f, 1e-3f);
    // Three passes of 0.5 s are over and the fourth is half done. Each pass starts again from 0;
    // adding them up would give 3.5.
    EXPECT_NEAR(_object.Position().x, 0.5f, 1e-3f);
    EXPECT_EQ(_heard, "xxx");
}

TEST_F(TweenTest, KillingNeverCompletesAndOldHandlesAreHarmless)
{
    const Tween old = _tweens.Move(_object, {1, 0, 0}, 1).OnComplete(Say("old"));
    old.Kill();
    Run(FRAME);
    _tweens.Move(_object, {1, 0, 0}, 1).OnComplete(Say("new"));
    // The old handle must not reach the tween started after its own was killed, or "new" would
    // never be heard.
    old.Kill();

    SceneObject& doomed = Spawn("{}");
    _tweens.Move(doomed, {1, 0, 0}, 1).OnComplete(Say("doomed"));
    // The tween of a destroyed object ends with it and does not complete.
    _engine.GetScene().Destroy(doomed);
    Run(2);
    EXPECT_EQ(_heard, "new");
}

TEST_F(TweenTest, EachClockRunsItsOwnTweens)
{
    // Stops scaled time, so the first sequence never finishes. The unscaled one ends during Run,
    // the manual one only on Advance, which fixes the order of the words.
    _engine.GetClock().TimeScale = 0;
    _tweens.Sequence(_object).AppendInterval(1).OnComplete(Say("scaled"));
    _tweens.Sequence(_object).AppendInterval(1).SetClock(TweenClock::Manual).OnComplete(Say("manual"));
    _tweens.Sequence(_object).AppendInterval(1).SetClock(TweenClock::Unscaled).OnComplete(Say("unscaled "));
    Run(2);
    _tweens.Advance(TweenClock::Manual, 1);
    EXPECT_EQ(_heard, "unscaled manual");
}

TEST_F(TweenTest, PathsRunAtAnEvenSpeedAndTurnsGoTheShortWay)
{
    const Vec3 waypoints[] = {{0, 0, 1}, {3, 0, 1}};
    // The path starts at the object's place, so it is 1 + 3 = 4 long and takes 4 s. After 2 s the
    // object is one unit past the corner; equal time for each leg would put it on the corner.
    _tweens.FollowPath(_object, waypoints, 4, 0.01f).SetEase(Ease::Linear);
    SceneObject& dial = Spawn(R"({"rotation": [0, 10, 0]})");
    // From 10 to 330 the short way is 40 degrees backwards, so halfway is -10, read back as 350.
    _tweens.Rotate(dial, {0, 330, 0}, 4).SetEase(Ease::Linear);
    Run(2);
    EXPECT_THAT(_object.Position(), IsNear(Vec3(1, 0, 1), 1e-3f));
    EXPECT_THAT(_object.Forward(), IsNear(RIGHT, 1e-3f));
    EXPECT_NEAR(ToEuler(dial.Rotation()).y, 350, 0.01f);
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItself)
{
    _tweens.Sequence(_object).AppendCallback([] { throw std::runtime_error("oops"); }).AppendCallback(Say("next"));
    Run(FRAME);
    EXPECT_EQ(_heard, "next");
    // Takes the error out of the fixture's list and leaves the list empty.
    EXPECT_THAT(std::exchange(_errors, {}), testing::ElementsAre("oops"));
}

} // namespace
} // namespace cellblock
