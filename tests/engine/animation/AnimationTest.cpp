#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Pose.h"
#include "engine/data/ContentError.h"
#include "support/EngineTest.h"

namespace cellblock
{

namespace
{

using testing::ElementsAre;

struct Listener : Component
{
    std::vector<std::string> Heard;

    void OnAnimationEvent(std::string_view name) override { Heard.emplace_back(name); }
};

class AnimationTest : public EngineTest
{
protected:
    AnimationTest()
    {
        _engine.GetScene().Types().Add<Listener>();
        AddClip("open", R"("linear": true, "events": {"End": 1, "Start": 0},
                           "tracks": {"Leaf": {"position": {"0": 0, "1": [4, 0, 0]}}})");
        AddClip("shut", R"("tracks": {"Leaf": {"position": -1}})");
        AddClip("cycle", R"("length": 0.1, "loop": true, "events": {"Round": 0.1}, "tracks": {})");
        AddClip("low", R"("loop": true, "tracks": {"Root": {"rotation": 10}, "Arm": {"rotation": 10}})");
        AddClip("high", R"("loop": true, "tracks": {"Root": {"rotation": 30}, "Arm": {"rotation": 30}})");
        AddClip("reach", R"("events": {"Take": 0.5}, "tracks": {"Arm": {"rotation": 90}})");
        _content.Override("rigs/rig.json", R"({"Root": {}, "Arm": {"parent": "Root", "pivot": [0, 1, 0]}})");
        _content.Override("animators/figure.json", R"({"rig": "rig", "triggers": {"Knock": "reach"}, "layers": [
            {"float": "Speed", "steps": [[0, "low"], [1, "high"]]}, {"weight": 0, "steps": [[0, "reach"]]}]})");
    }

    void AddClip(const std::string& name, const std::string& fields)
    {
        _content.Override("clips/" + name + ".json", "{" + fields + "}");
    }

    SceneObject& SpawnDoor()
    {
        return Spawn(R"({"children": [{"name": "Leaf"}], "components": {"Listener": {},
            "Animation": {"clip": "open", "clips": {"Cycle": "cycle"}}, "Animation#shut": {"clip": "shut"}}})");
    }

    SceneObject& SpawnFigure()
    {
        return Spawn(R"({"components": {"Listener": {}, "Animator": {"controller": "figure"}}})");
    }
};

} // namespace

TEST_F(AnimationTest, AClipRunsToItsLastPoseAndSendsEachEventOnce)
{
    SceneObject& door = SpawnDoor();
    Animation& animation = *door.GetComponent<Animation>();
    animation.Play();
    Run(0.25f);
    animation.Play();
    Run(0.25f);
    EXPECT_NEAR(door.Find("Leaf")->LocalPosition().x, 2, 1e-3);

    Run(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(door.Find("Leaf")->LocalPosition().x, 4);
    EXPECT_THAT(door.GetComponent<Listener>()->Heard, ElementsAre("Start", "End"));

    animation.Rewind();
    EXPECT_EQ(door.Find("Leaf")->LocalPosition().x, 0);
}

TEST_F(AnimationTest, ALoopLosesNoEventInLongFramesAndEndsWithItsObject)
{
    SceneObject& door = SpawnDoor();
    door.GetComponent<Animation>()->Play("Cycle");
    for (int frame = 0; frame < 3; ++frame)
        _engine.Step(0.31f);
    door.SetActive(false);
    Run(1);
    EXPECT_EQ(door.GetComponent<Listener>()->Heard.size(), 9u);
}

TEST_F(AnimationTest, TheAnimationStartedLaterWins)
{
    SceneObject& door = SpawnDoor();
    const std::vector<Animation*> animations = door.GetComponentsInChildren<Animation>();
    animations[1]->Play();
    animations[0]->Play();
    Run(0.5f);
    EXPECT_GT(door.Find("Leaf")->LocalPosition().x, 0);
}

TEST_F(AnimationTest, AClipThatKeysAMissingObjectIsRefused)
{
    EXPECT_THROW(Spawn(R"({"components": {"Animation": {"clip": "open"}}})"), ContentError);
}

TEST_F(AnimationTest, AFloatBlendsItsStepsAndALayerReplacesOnlyWhatItKeys)
{
    Animator& animator = *SpawnFigure().GetComponent<Animator>();
    animator.SetFloat("Speed", 0.5f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_NEAR(animator.CurrentPose().Joints[0].Angles.x, 10, 1e-3) << "the pose fades over";

    animator.SetLayerWeight(1, 0.5f);
    Run(1);
    EXPECT_NEAR(animator.CurrentPose().Joints[0].Angles.x, 20, 1e-3);
    EXPECT_NEAR(animator.CurrentPose().Joints[1].Angles.x, 55, 1e-3);
}

TEST_F(AnimationTest, ATriggerPlaysOnceAndSendsItsEventsWithoutBeingDrawn)
{
    SceneObject& figure = SpawnFigure();
    Animator& animator = *figure.GetComponent<Animator>();
    animator.SetTrigger("Knock");
    Run(0.4f);
    EXPECT_NEAR(animator.CurrentPose().Joints[1].Angles.x, 90, 1e-3);
    Run(3);
    EXPECT_NEAR(animator.CurrentPose().Joints[1].Angles.x, 10, 1e-3);
    EXPECT_THAT(figure.GetComponent<Listener>()->Heard, ElementsAre("Take"));
}

TEST_F(AnimationTest, ABoneTurnsAboutItsPivotAndRidesOnItsParent)
{
    Pose pose;
    pose.Joints[0].Offset = {5, 0, 0};
    pose.Joints[1].Angles = {-90, 0, 0};
    const Vec3 hand = pose.BoneMatrices(_content.Load<Rig>("rig"))[1] * Vec4(0, 0, 0, 1);
    EXPECT_THAT(hand, IsNear(Vec3(5, 1, 1), 1e-4f));
}

} // namespace cellblock
