/*
 * Checks how scene objects are built from JSON, how they live, and how they are parented and
 * pooled. The fixture registers Probe, a component that writes its life into a string, and puts
 * two templates into the content. The tests spawn small levels, most of them from these templates,
 * step the engine by frames and compare the resulting objects, error messages or recorded words.
 */
#include "engine/data/ContentError.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/References.h"

#include "support/EngineTest.h"

namespace cellblock
{
namespace
{

// JSON gives a mood by its enumerator name, as in "Cross". The jump from 0 to 5 means that a
// name's place in the list cannot stand in for its value.
enum class Mood
{
    Calm,
    Cross = 5,
};

struct Probe : Component
{
    int Size = 1;
    Mood Temper = Mood::Calm;
    SceneObject* Target = nullptr;
    Probe* Peer = nullptr;
    // Shared, so that a test can keep its own pointer and still read the log after the probe is
    // destroyed.
    std::shared_ptr<std::string> Heard = std::make_shared<std::string>();

    void Describe(Fields& fields) override
    {
        fields.Optional("size", Size);
        fields.Optional("mood", Temper);
        // Both references are written as paths. "Bed" is found below the probe's own object, while
        // "B/Bed" on A leads to a neighbour of A.
        fields.Optional("target", Target);
        fields.Optional("peer", Peer);
    }

    // Receives the argument of the pool's Spawn, so pool.Spawn(5) leaves Size at 5.
    void Reinitialize(int size) { Size = size; }
    void Construct() override { *Heard += "construct "; }
    void OnEnable() override { *Heard += "enable "; }
    void OnStart() override { *Heard += "start "; }
    void OnDisable() override { *Heard += "disable "; }
    void OnDestroy() override { *Heard += "destroy "; }
};

class SceneTest : public EngineTest
{
protected:
    SceneTest()
    {
        // Must come before the first Spawn, as a name that is not registered is reported as an
        // unknown component.
        _engine.GetScene().Types().Add<Probe>();
        _content.Override("templates/loop.json", R"({"children": [{"template": "loop"}]})");
        _content.Override("templates/cell.json", R"({
            // A comment.
            "components": {"Probe": {"size": 2, "target": "Bed"}},
            "children": [{"name": "Bed", "position": [1, 0, 0], "components": {"Probe": {}}}]})");
    }
};

TEST_F(SceneTest, InstancesOverrideTheirTemplateAndReferToEachOther)
{
    // A refers to B/Bed although B is listed after it, so references can be resolved only once all
    // the children exist.
    SceneObject& level = Spawn(R"({"children": [
        {"name": "A", "template": "cell", "components": {"Probe": {"mood": "Cross", "peer": "B/Bed"}}},
        {"name": "B", "template": "cell", "position": [0, 0, 5], "rotation": [0, 90, 0],
         "overrides": {"Bed": {"active": false, "components": {"Probe": {"size": 7}}}}}]})");

    const Probe& a = *level.Find("A")->GetComponent<Probe>();
    // The instance sets only mood and peer; the size still comes from the template, as components
    // are merged field by field.
    EXPECT_EQ(a.Size, 2);
    EXPECT_EQ(a.Temper, Mood::Cross);
    EXPECT_EQ(a.Target, level.Find("A/Bed"));
    EXPECT_EQ(a.Peer->Size, 7);
    // Bed lies at (1, 0, 0) inside B. The turn of 90 degrees about y takes that to (0, 0, -1), and
    // B's own place at z = 5 makes it z = 4.
    EXPECT_THAT(a.Peer->Object().Position(), IsNear(Vec3(0, 0, 4), 1e-5f));
    // The probes sit on A, A/Bed, B and B/Bed. B/Bed is switched off by the override, which leaves
    // three.
    EXPECT_EQ(level.GetComponentsInChildren<Probe>().size(), 3);
    EXPECT_EQ(level.GetComponentsInChildren<Probe>(Search::WithInactive).size(), 4);
}

TEST_F(SceneTest, MistakesAreNamedByFileAndPlace)
{
    // Each pair is a content text and a part of the message it must raise. In the override case
    // Bed is renamed to Cot, so the template's own target "Bed" finds nothing, and the message
    // names the template's file instead of test.json.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Prob": {}}})", "test.json: components.Prob: unknown component"},
        {R"({"children": [{"name": "A", "postion": 1}]})", "test.json: children[A].postion: unknown field"},
        {R"({"components": {"Probe": {"size": 1.5}}})", "components.Probe.size: expected a whole number"},
        {R"({"components": {"Probe": {"mood": "Glad"}}})", "\"Glad\" is no Mood"},
        {R"({"components": {"Probe": {"target": "X"}}})", "components.Probe.target: there is no object \"X\""},
        {R"({"template": "cell", "overrides": {"Bed": {"name": "Cot"}}})", "templates/cell.json: components.Probe"},
        {R"({"template": "../../etc/x"})", "test.json: template: there is no file"},
        {R"({"template": "loop"})", "templates/loop.json contains itself"},
        {"{\n\"name\" 1}", "test.json: parse error at line 2"},
    };
    for (const auto& mistake : cases)
    {
        EXPECT_THAT([&] { Spawn(mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
    }
    // A spawn that throws must not leave a half-built object in the scene.
    EXPECT_THAT(_engine.GetScene().Root().Children(), testing::IsEmpty());
}

TEST_F(SceneTest, ComponentsHearTheirWholeLifeAndDieAtTheEndOfTheFrame)
{
    SceneObject& cell = Spawn(R"({"template": "cell", "active": false})");
    const auto heard = cell.Find("Bed")->GetComponent<Probe>()->Heard;
    Run(FRAME);
    cell.SetActive(true);
    Run(2 * FRAME);
    _engine.GetScene().Destroy(cell);
    // Destroy only marks the cell: nothing new is heard until the next frame has run.
    EXPECT_EQ(*heard, "construct enable start ");
    Run(FRAME);
    EXPECT_EQ(*heard, "construct enable start disable destroy ");
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose)
{
    SceneObject& hand = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 70, 0], "scale": 2})");
    SceneObject& item = Spawn(R"({"position": [4, 0, 0]})");
    // The item keeps its world position and scale under a parent that is moved, turned and doubled
    // in size. Raising the hand by 1 then raises the item by exactly 1, since the parent's shift
    // is neither turned nor scaled.
    item.SetParent(hand);
    EXPECT_THAT(item.Position(), IsNear(Vec3(4, 0, 0), 1e-5f));
    EXPECT_THAT(item.WorldScale(), IsNear(Vec3(1), 1e-5f));
    hand.SetPosition({1, 3, 3});
    EXPECT_THAT(item.Position(), IsNear(Vec3(4, 1, 0), 1e-5f));
}

TEST_F(SceneTest, APoolGrowsAndNeverLendsOneObjectTwice)
{
    ComponentPool<Probe> pool(&_content.Load<ObjectDef>("cell"), 1, &Spawn("{}"));
    Probe& first = pool.Spawn(4);
    pool.Despawn(first);
    // The second return must do nothing. Were the object listed as free twice, Spawn(5) and
    // Spawn(6) would both hand it out.
    pool.Despawn(first);
    EXPECT_FALSE(first.IsActiveAndEnabled());

    EXPECT_EQ(&pool.Spawn(5), &first);
    EXPECT_NE(&pool.Spawn(6), &first);
    EXPECT_EQ(first.Size, 5);
}

} // namespace
} // namespace cellblock
