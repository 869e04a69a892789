/*
 * Checks who touches whom, how a body moves among solids, and which collider a press finds. Zones
 * and other watched objects carry a component that writes each contact into one shared list, and a
 * test runs a frame and then takes the list, so the order of the entries is tested too. The player
 * is a round body with a velocity, and the movement tests look at where it ends up. Two tests need
 * no scene and work on outlines alone.
 */
#include "engine/physics/Physics.h"

#include "engine/data/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace cellblock
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its object is told.
class Witness final : public Component
{
public:
    // Belongs to the fixture and is shared by all witnesses of a test. It has to be set before the
    // first contact, since the handlers write through it unchecked; Watch sees to that.
    std::vector<std::string>* Heard = nullptr;
    // Runs in the middle of the reporting, after the entry is written, so that a test can change
    // the scene at that moment.
    Action OnEntered;
    int Stays = 0;

    void OnTriggerEnter(Collider& other) override
    {
        Heard->push_back(other.Object().Name + " enters " + Object().Name);
        OnEntered();
    }

    // Only counted, because a stay comes every frame and would flood the list.
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Heard->push_back(other.Object().Name + " leaves " + Object().Name); }
    void OnPointerDown() override { Heard->push_back(Object().Name + " pressed"); }
};

class PhysicsTest : public EngineTest
{
protected:
    // The extra text is put into the collider's JSON right after the size, so it has to begin with
    // a comma. The doubled braces come out of the formatting as single ones.
    SceneObject& Box(std::string_view name, Vec3 at, Vec3 size, std::string_view more = "", float yaw = 0)
    {
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "rotation": [0, {}, 0],
                                      "components": {{"BoxCollider": {{"size": [{}, {}, {}] {} }} }} }})",
                                 name, at.x, at.y, at.z, yaw, size.x, size.y, size.z, more));
    }

    SceneObject& Zone(std::string_view name, Vec3 at, Vec3 size = Vec3(1))
    {
        return Watch(Box(name, at, size, R"(, "trigger": true)"));
    }

    SceneObject& Watch(SceneObject& object)
    {
        object.AddComponent<Witness>().Heard = &_heard;
        return object;
    }

    // The velocity stays set afterwards, so a later Run would carry the player on.
    void Walk(Vec3 velocity, float seconds)
    {
        _player.GetComponent<RigidBody>()->Velocity = velocity;
        Run(seconds);
    }

    // Empties the list as well, so each call gives only what was heard since the last one.
    std::vector<std::string> HeardInAFrame()
    {
        Run(FRAME);
        return std::exchange(_heard, {});
    }

    std::vector<std::string> _heard;
    // A capsule 0.5 high centred at 0.25 stands on the floor with its feet at the object's
    // position. It has no witness unless a test adds one.
    SceneObject& _player = Spawn(R"({"name": "player", "layer": 8, "components": {"RigidBody": {},
        "CapsuleCollider": {"center": [0, 0.25, 0], "radius": 0.1, "height": 0.5}}})");
};

TEST(Shape, OverlapsByItsTrueOutline)
{
    const Shape box{.HalfSize = {1, 1, 1}};
    const Vec2 diagonal = glm::normalize(Vec2(1, 1));
    // The box reaches to 1. At 1.4 a radius of 0.5 reaches back to 0.9, but off the corner the gap
    // is 0.4 * 1.41 = 0.57. Upwards the radius counts too: 1.6 - 0.5 is clear, and 0.2 more of
    // half height is not. The turned box at 2.3 pokes its corner in to 2.3 - 1.41 = 0.89, while at
    // (1.9, 1.9) only the boxes drawn round the two would overlap.
    const std::pair<Shape, bool> cases[] = {
        {{.Center = {1.4f, 0, 0}, .Radius = 0.5f}, true},
        {{.Center = {1.4f, 0, 1.4f}, .Radius = 0.5f}, false},
        {{.Center = {0, 1.6f, 0}, .Radius = 0.5f}, false},
        {{.Center = {0, 1.6f, 0}, .HalfSize = {0, 0.2f, 0}, .Radius = 0.5f}, true},
        {{.Center = {2.3f, 0, 0}, .HalfSize = {1, 1, 1}, .Right = diagonal}, true},
        {{.Center = {1.9f, 0, 1.9f}, .HalfSize = {1, 1, 1}, .Right = diagonal}, false},
        {{.Center = {0, 2.1f, 0}, .HalfSize = {1, 1, 1}}, false},
        // A box with a skin, such as a figure's outline, reaches as far as its skin, and round the corners.
        {{.Center = {1.4f, 0, 0}, .HalfSize = {0, 1, 0.3f}, .Radius = 0.5f}, true},
        {{.Center = {1.6f, 0, 0}, .HalfSize = {0, 1, 0.3f}, .Radius = 0.5f}, false},
        {{.Center = {1.2f, 0, 1.2f}, .HalfSize = {0.1f, 1, 0.1f}, .Radius = 0.2f, .Right = diagonal}, true},
        {{.Center = {1.25f, 0, 1.25f}, .HalfSize = {0.1f, 1, 0.1f}, .Radius = 0.2f, .Right = diagonal}, false},
    };
    for (const auto& [other, overlaps] : cases)
    {
        SCOPED_TRACE(fmt::format("at {} {} {}", other.Center.x, other.Center.y, other.Center.z));
        EXPECT_EQ(box.Overlaps(other), overlaps);
        // The answer may not depend on which of the two is asked.
        EXPECT_EQ(other.Overlaps(box), overlaps);
    }
}

TEST_F(PhysicsTest, AZoneThatAppearsReportsWhoStandsThereToBothSides)
{
    Watch(_player);
    Box("wall", {0.4f, 0, 0}, {0.1f, 1, 1});
    // The wall and the player are both solid, and no contact is reported without a trigger.
    EXPECT_THAT(HeardInAFrame(), IsEmpty());

    SceneObject& zone = Zone("zone", {});
    // The wall has no witness, so of its contact only the zone's side is heard.
    EXPECT_THAT(HeardInAFrame(), ElementsAre("zone enters player", "player enters zone", "wall enters zone"));

    Run(10 * FRAME);
    EXPECT_THAT(_heard, IsEmpty());
    // Two colliders stay in the zone, over the frame in which they entered and the ten after it:
    // the entering frame counts as a stay too.
    EXPECT_EQ(zone.GetComponent<Witness>()->Stays, 2 * 11);
}

TEST_F(PhysicsTest, ATeleportReportsTheExitBeforeTheEnter)
{
    // The far zone is made first on purpose of the order: reporting zone by zone would give its
    // enter before the exit from the near one.
    Zone("far", {90, 0, 0});
    Zone("near", {});
    HeardInAFrame();

    _player.SetPosition({90, 0, 0});
    EXPECT_THAT(HeardInAFrame(), ElementsAre("player leaves near", "player enters far"));
}

TEST_F(PhysicsTest, SwitchingOffReportsNoExitAndSwitchingOnANewEnter)
{
    SceneObject& zone = Zone("zone", {});
    Collider& collider = *zone.GetComponent<Collider>();
    HeardInAFrame();

    _player.SetActive(false);
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
    _player.SetActive(true);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("player enters zone"));

    // Off and on again between two frames is enough to forget the contact, so it is reported as
    // new although nobody moved.
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("player enters zone"));

    // An object that is destroyed inside a zone leaves without an exit, just like one that is
    // switched off.
    _engine.GetScene().Destroy(_player);
    Run(3 * FRAME);
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMaySwitchOffWhatHasNotReportedYet)
{
    // Each zone begins 0.05 from the middle, on either side, so the player with his radius of 0.1
    // touches both in the same frame.
    SceneObject& first = Zone("first", {0.55f, 0, 0});
    SceneObject& second = Zone("second", {-0.55f, 0, 0});
    // The second zone's contact is already due in this frame when it is switched off, and must
    // still be dropped.
    first.GetComponent<Witness>()->OnEntered = [&second] { second.SetActive(false); };

    EXPECT_THAT(HeardInAFrame(), ElementsAre("player enters first"));
}

TEST_F(PhysicsTest, OnlyListedLayersMeetAndAGrownTriggerReachesFurther)
{
    // Once pairs are listed, other layers do not meet. The zone is on layer 0, so the player on
    // layer 8 can stand in it unnoticed.
    Spawn(R"({"components": {"PhysicsLayers": {"pairs": [[11, 0]]}}})");
    Zone("zone", {1, 0, 0});
    _player.SetPosition({1, 0, 0});
    SceneObject& reach =
        Spawn(R"({"name": "reach", "layer": 11, "components": {"SphereCollider": {"radius": 0.2, "trigger": true}}})");
    EXPECT_THAT(HeardInAFrame(), IsEmpty());

    // The zone begins at x = 0.5, out of reach for a radius of 0.2 but not for 0.6. The change has
    // to count from the next frame on.
    reach.GetComponent<SphereCollider>()->SetRadius(0.6f);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("reach enters zone"));

    // Layer 32 is outside the range that is accepted.
    EXPECT_THROW(Spawn(R"({"components": {"PhysicsLayers": {"pairs": [[0, 32]]}}})"), ContentError);
}

TEST_F(PhysicsTest, AFigureReachesAsFarAsItIsSeenAndMeetsOnlyTriggers)
{
    // Seen from behind and above, a figure's top is seen against the floor beyond its feet.
    const Shape seen = SeenFigure({0, 0}, 0.1f, 0.5f, Vec3(0, 4, -2));
    // Its top, nearer the eye, is seen larger.
    EXPECT_NEAR(seen.Footprint().Max().y, (0.5f * 2 + 0.1f * 4) / 3.5f, 1e-4f);
    // The eye is 4 up and the top 0.5, so the top is thrown onto the floor enlarged by 4 / 3.5.
    // Its centre lands at 0.5 * 2 / 3.5 = 0.29 and its edge at 0.4. The enlarged radius, 0.114, is
    // used round the feet as well.
    EXPECT_NEAR(seen.Footprint().Min.y, -0.1f * 4 / 3.5f, 1e-4f);
    EXPECT_NEAR(seen.Footprint().Max().x, 0.1f * 4 / 3.5f, 1e-4f);
    // Without an eye the outline is the plain circle of the radius.
    EXPECT_NEAR(SeenFigure({0, 0}, 0.1f, 0.5f, std::nullopt).Footprint().Max().y, 0.1f, 1e-4f);

    SceneObject& figure = Spawn(R"({"name": "figure", "layer": 8, "position": [5, 0, 0],
        "components": {"FigureCollider": {"radius": 0.1, "height": 0.5, "trigger": true}}})");
    // The zone begins at z = 0.35: beyond the figure's own radius, but within the 0.4 to which its
    // top is seen.
    Zone("zone", {5, 0, 0.45f}, {1, 1, 0.2f});
    Watch(Box("wall", {5, 0, 0}, {1, 1, 0.1f}));
    EXPECT_THAT(HeardInAFrame(), IsEmpty());

    // The eye looks from behind: his top is seen over the zone beyond him; the wall he stands over is no zone.
    _engine.GetPhysics().SeeFrom(figure.Position() + Vec3(0, 4, -2));
    EXPECT_THAT(HeardInAFrame(), ElementsAre("figure enters zone"));

    // A body that shows itself by its figure goes unnoticed.
    SceneObject& body = Spawn(R"({"name": "body", "layer": 8, "position": [5, 0, 0.45],
        "components": {"CapsuleCollider": {"radius": 0.1, "height": 0.5, "touchesTriggers": false}}})");
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
    // The body is taken out of the zone along with the figure, and still only the figure's exit is
    // heard.
    body.SetPosition({9, 0, 0.45f});
    figure.SetPosition({9, 0, 0});
    EXPECT_THAT(HeardInAFrame(), ElementsAre("figure leaves zone"));
    // A figure that is not a trigger is refused.
    EXPECT_THROW(Spawn(R"({"components": {"FigureCollider": {"radius": 0.1, "height": 0.5}}})"), ContentError);
}

TEST_F(PhysicsTest, FiguresMeetTheFiguresAndTheZonesOfTheLayersThatMeetTheirs)
{
    // Left out are 8 with 20, 9 with 9, and the zone's layer 0 with 8 and 9. All stand at one
    // spot, so the pairs alone decide: five contacts remain, each heard on both sides.
    Spawn(R"({"components": {"PhysicsLayers": {"pairs": [[8, 9], [20, 9], [0, 20]]}}})");
    const auto figure = [this](std::string_view name, int layer) {
        Watch(Spawn(fmt::format(R"({{"name": "{}", "layer": {}, "position": [3, 0, 0], "components":
            {{"FigureCollider": {{"radius": 0.1, "height": 0.5, "trigger": true}}}}}})",
                                name, layer)));
    };
    figure("officer", 8);
    figure("prisoner", 9);
    figure("visitor", 9);
    Zone("zone", {3, 0, 0});
    figure("guard", 20);
    // Both sides hear of each contact, the older first; a figure meets no figure of its own layer, nor of one apart.
    EXPECT_THAT(HeardInAFrame(),
                ElementsAre("prisoner enters officer", "officer enters prisoner", "visitor enters officer",
                            "officer enters visitor", "guard enters prisoner", "prisoner enters guard",
                            "guard enters visitor", "visitor enters guard", "guard enters zone", "zone enters guard"));
}

TEST_F(PhysicsTest, NothingIsPassedThroughAtTenTimesTheSpeed)
{
    Zone("strip", {1, 0, 0}, {0.02f, 1, 1});
    Box("sheet", {2, 0, 0}, {0.01f, 1, 5});
    // At 9 metres a second and ten times the speed, a sixtieth of a second already covers 1.5
    // metres, far more than the strip's 0.02 or the sheet's 0.01.
    _engine.GetClock().TimeScale = 10;
    _player.GetComponent<RigidBody>()->Velocity = {9, 0, 0};
    _engine.Step(0.3f);

    // Both entries come out of a single step, although the player was never at rest inside the
    // strip.
    EXPECT_THAT(_heard, ElementsAre("player enters strip", "player leaves strip"));
    // The sheet's face is at 2 - 0.005 and the body's radius is 0.1, which leaves 1.895.
    EXPECT_NEAR(_player.Position().x, 1.895f, 1e-3f);
}

TEST_F(PhysicsTest, TheBodySlidesAlongAWallOfManyBoxesAtFullSpeed)
{
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    // The faces line up at z = 0.1, just where the body's edge is, so it is pressed against the
    // wall from the start and crosses a seam every 0.3.
    for (int piece = 0; piece < 12; ++piece)
        Box("wall", {piece * 0.3f, 0, 0.15f}, {0.3f, 1, 0.1f});

    Walk({1, 0, 2}, 3);
    // The sideways part of the velocity, 1 for 3 seconds, is kept in full, and neither the seams
    // nor the floor underneath hold it up.
    EXPECT_THAT(_player.Position(), IsNear(Vec3(3, 0, 0), 0.01f));
}

TEST_F(PhysicsTest, TheBodyRoundsCornersAndPassesPeople)
{
    // The post's edge is at x = 0.03, so the body with its radius of 0.1 meets it and has to slip
    // 0.07 to the side. The person is a trigger and the rope stops agents only, so neither may
    // hold the body.
    Box("post", {0.23f, 0, 0.5f}, {0.4f, 1, 0.1f});
    Box("person", {0, 0, 1}, Vec3(0.5f), R"(, "trigger": true)");
    Box("rope", {0, 0, 1.5f}, {5, 1, 0.1f}, R"(, "blocks": "Agents")");

    Walk({0, 0, 1}, 2.2f);
    EXPECT_GT(_player.Position().z, 1.8f);
}

TEST_F(PhysicsTest, TheBodyGetsOutOfAWedgeAndOutOfSolidsThatAppearAroundIt)
{
    // The boards lean towards each other by 12 degrees each and leave too little room for the body
    // at about z = 1.34.
    Box("left", {-0.2f, 0, 1}, {0.05f, 1, 2}, "", 12);
    Box("right", {0.2f, 0, 1}, {0.05f, 1, 2}, "", -12);
    Walk({0, 0, 2}, 2);
    EXPECT_LT(_player.Position().z, 1.4f);
    Walk({0, 0, -2}, 2);
    EXPECT_LT(_player.Position().z, -2);

    const Vec3 at = _player.Position();
    // The two doors leave a gap of 0.06 for a body 0.2 wide, so pushing it out of one pushes it
    // into the other. It must still be able to walk out lengthwise.
    Box("door", at + Vec3(0.08f, 0, 0), {0.1f, 1, 1});
    Box("door", at - Vec3(0.08f, 0, 0), {0.1f, 1, 1});
    Walk({0, 0, -1}, 1);
    EXPECT_LT(_player.Position().z, at.z - 0.8f);
}

/// How a walk against solids ends, at several frame rates.
struct WalkCase
{
    std::string_view Name;

    /// Boxes of the floor plan: centre x and z, size x and z.
    std::vector<Vec4> Solids;
    // Made one long before use, so every walk goes at 1 metre a second.
    Vec2 Heading;
    float Seconds = 2;

    /// The least x and z that it reaches, and the most; the body starts at the origin.
    Vec2 AtLeast{-INFINITY};
    // A limit that is left out is infinite and does not restrict anything.
    Vec2 AtMost{INFINITY};
};

TEST_F(PhysicsTest, TheBodyIsRoundAtEveryFrameRate)
{
    // The body's radius is 0.1. A bench is 0.21 across and 1.04 long; its end, and a wall's, lie at z = 0.5.
    constexpr float FACE = 0.5f;
    constexpr float TOUCHING = FACE - 0.1f;
    // A bench at 0.035 reaches from -0.07 to 0.14, so the body coming along x = 0 meets it 0.07
    // from its edge.
    const auto bench = [](float x) { return Vec4(x, FACE + 0.52f, 0.21f, 1.04f); };
    const auto wallEndingAt = [](float x) { return Vec4(x - 2.5f, FACE + 0.05f, 5, 0.1f); };
    // Where the body slips round, the least z lies beyond the solid: a bench ends at 0.5 + 1.04 =
    // 1.54, and 1.8 is asked for. Where it stands, it may not drift by more than 0.01. The slants
    // are measured along the wall: a heading of (1, 1) gives 0.71 a second, so 1.06 in 1.5
    // seconds. The corridor's faces are at 0.11 on either side, which leaves the body 0.01 of
    // room.
    const WalkCase cases[] = {
        {"slides along a wall at a slant", {{0, FACE + 0.05f, 10, 0.1f}}, {1, 1}, 1.5f, {1, -1}, {9, TOUCHING}},
        {"slides along a wall at a shallow slant",
         {{0, FACE + 0.05f, 10, 0.1f}},
         {1, 3},
         1.5f,
         {0.4f, -1},
         {9, TOUCHING}},
        {"slides along a wall of many boxes",
         {{0, 0.55f, 0.3f, 0.1f}, {0.3f, 0.55f, 0.3f, 0.1f}, {0.6f, 0.55f, 0.3f, 0.1f}},
         {1, 2},
         1,
         {0.3f, -1},
         {9, TOUCHING}},
        {"slips round a bench's end met 0.07 from its edge", {bench(0.035f)}, {0, 1}, 2.5f, {-1, 1.8f}},
        {"slips round a bench's end met 0.02 from its edge", {bench(-0.085f)}, {0, 1}, 2.5f, {-1, 1.8f}},
        {"slips round a bench's end met on its corner", {bench(-0.155f)}, {0, 1}, 2.5f, {-1, 1.8f}},
        {"slips round a wall's corner met 0.08 from it", {wallEndingAt(0.075f)}, {0, 1}, 2, {-1, 1.2f}},
        {"slips round a wall's corner at a slant towards it", {wallEndingAt(0.05f)}, {0.3f, 1}, 2, {-1, 1.2f}},
        {"stands before a bench's end met in the middle",
         {bench(0)},
         {0, 1},
         2,
         {-0.01f, TOUCHING - 0.01f},
         {0.01f, TOUCHING}},
        {"stands before a wall met 0.15 from its corner",
         {wallEndingAt(0.15f)},
         {0, 1},
         2,
         {-0.01f, TOUCHING - 0.01f},
         {0.01f, TOUCHING}},
        {"stands at a seam of a wall",
         {{-0.15f, 0.55f, 0.3f, 0.1f}, {0.15f, 0.55f, 0.3f, 0.1f}},
         {0, 1},
         2,
         {-0.01f, TOUCHING - 0.01f},
         {0.01f, TOUCHING}},
        {"keeps to a corridor just wide enough",
         {{-0.16f, 1, 0.1f, 3}, {0.16f, 1, 0.1f, 3}},
         {0.2f, 1},
         2,
         {-0.011f, 1.5f},
         {0.011f, 9}},
    };

    for (const float framesPerSecond : {15.0f, 60.0f, 144.0f})
    {
        for (const WalkCase& walk : cases)
        {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", walk.Name, framesPerSecond));
            std::vector<SceneObject*> solids;
            for (const Vec4& solid : walk.Solids)
                solids.push_back(&Box("solid", {solid.x, 0, solid.y}, {solid.z, 1, solid.w}));
            _player.SetPosition({});
            _player.GetComponent<RigidBody>()->Velocity = FromPlan(glm::normalize(walk.Heading));

            // The deepest that the body's circle went into any solid at the end of any step, so
            // that a brief dip on the way is caught and not just a bad end.
            float deepest = 0;
            for (long frame = std::lround(walk.Seconds * framesPerSecond); frame > 0; --frame)
            {
                _engine.Step(1 / framesPerSecond);
                const Vec2 at = ToPlan(_player.Position());
                for (const Vec4& solid : walk.Solids)
                {
                    // The same box as spawned above, built from the numbers of the case, so the
                    // check does not rely on the colliders in the scene.
                    const Shape box{.Center = FromPlan({solid.x, solid.y}), .HalfSize = {solid.z / 2, 1, solid.w / 2}};
                    deepest = std::min(deepest, box.ClearanceOf(at).Distance - 0.1f);
                }
            }

            const Vec2 end = ToPlan(_player.Position());
            EXPECT_GT(deepest, -1e-3f) << "it went into a solid";
            EXPECT_GE(end.x, walk.AtLeast.x);
            EXPECT_GE(end.y, walk.AtLeast.y);
            EXPECT_LE(end.x, walk.AtMost.x);
            EXPECT_LE(end.y, walk.AtMost.y + 1e-3f);
            // The next case starts at the same place and must not meet these boxes. The step of no
            // length that follows runs the engine once without moving the body.
            for (SceneObject* solid : solids)
                _engine.GetScene().Destroy(*solid);
            _engine.Step(0);
        }
    }
}

TEST_F(PhysicsTest, APressGoesToTheFirstColliderAlongItsRay)
{
    Zone("behind", {3, 0, 6});
    Zone("in front", {3, 0, 3});
    Physics& physics = _engine.GetPhysics();

    // The zone behind was made first, yet the nearer one gets the press. The direction need not
    // have length 1.
    physics.PressAlong({3, 0, 0}, {0, 0, 5});
    // Slanting down from above the nearer zone, this ray is at z = 5.5 when it has come down to
    // the zones' height of 0.5, so it meets only the one behind. The last ray goes up and finds
    // nothing.
    physics.PressAlong({3, 3, 3}, {0, -1, 1});
    physics.PressAlong({3, 3, 3}, {0, 1, 0});
    EXPECT_THAT(_heard, ElementsAre("in front pressed", "behind pressed"));
}

} // namespace
} // namespace cellblock
