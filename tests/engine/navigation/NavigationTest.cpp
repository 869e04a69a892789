/*
 * Sends agents through two furnished rooms and checks their paths, their arrival and their manners
 * towards each other. The fixture spawns the rooms, whose surface provides the mesh, and then
 * gathers the colliders as a second opinion on where an agent may stand. Goals mostly come from
 * the engine's random numbers, moved to the nearest point of the mesh. Other tests ask the mesh
 * directly for paths and slides, or bake it to bytes and load it again.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace cellblock
{
namespace
{

/// Two furnished rooms, left and right of a wall at x = 0 whose one door, 0.6 wide, is at z = 0.
constexpr std::string_view ROOMS = R"({"components": {"NavMeshSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [16, 1, 14]}}},
    {"position": [0, 0, 3.65], "components": {"BoxCollider": {"size": [0.1, 0.6, 6.7]}}},
    {"position": [0, 0, -3.65], "components": {"BoxCollider": {"size": [0.1, 0.6, 6.7]}}},
    {"name": "Bench", "position": [0.16, 0, 3], "components": {"BoxCollider": {"size": [0.21, 0.3, 1.04]}}},
    {"position": [-2, 0, 1], "rotation": [0, 30, 0], "components": {"BoxCollider": {"size": [1.5, 0.4, 0.3]}}},
    {"position": [-3, 0, -2], "components": {"BoxCollider": {"size": [0.3, 0.4, 2]}}},
    {"position": [1.5, 0, -1], "components": {"CapsuleCollider": {"radius": 0.3, "height": 1}}},
    {"position": [3, 0, 2], "active": false, "components": {"BoxCollider": {"size": [1, 0.4, 1]}}},
    {"name": "Gate", "components": {"BoxCollider": {"size": [0.1, 0.6, 0.6], "blocks": "Bodies"}}}]})";

class NavigationTest : public EngineTest
{
protected:
    // Puts the agent down before it gets its goal, so that the path starts from the given place.
    // The scene owns the agent, and the reference lasts as long as its object does.
    NavMeshAgent& Agent(Vec3 from, Vec3 to)
    {
        auto& agent = _engine.GetScene().CreateObject("Agent", _engine.GetScene().Root()).AddComponent<NavMeshAgent>();
        agent.Warp(from);
        agent.SetDestination(to);
        return agent;
    }

    // Looks at the centre point alone, seen from above, where a negative clearance means inside.
    // Floors and solids that do not stop agents, such as the gate in the door, are passed over.
    bool IsInsideSolid(Vec3 point) const
    {
        return std::ranges::any_of(_solids, [point](const Collider* solid) {
            const Shape shape = solid->WorldShape();
            return solid->BlocksAgents() && !shape.IsFloor() && shape.ClearanceOf(ToPlan(point)).Distance < 0;
        });
    }

    // The side is 1 for the right room and -1 for the left. A spot that falls on furniture is
    // moved to the nearest point of the mesh. The braces fix the order of the two random draws, x
    // before z.
    Vec3 FreeSpot(float side)
    {
        const Vec3 spot{side * _engine.GetRandom().Range(0.3f, 4.0f), 0, _engine.GetRandom().Range(-4.0f, 4.0f)};
        return _engine.GetNavigation().Mesh()->Nearest(spot).Point;
    }

    SceneObject& _rooms = Spawn(ROOMS);
    // Must come after _rooms, which it searches. Inactive colliders are included because the mesh
    // is cut by them as well.
    std::vector<Collider*> _solids = _rooms.GetComponentsInChildren<Collider>(Search::WithInactive);
};

// The parameter is the length of one engine step in seconds.
class CrowdTest : public NavigationTest, public testing::WithParamInterface<float>
{
};

TEST_P(CrowdTest, SixtyAgentsPassOneDoorBothWaysAndAllArriveExactly)
{
    std::vector<std::pair<NavMeshAgent*, Vec3>> walkers;
    float longest = 0;
    for (int i = 0; i < 60; ++i)
    {
        const float side = i < 30 ? 1 : -1;
        // A third get a goal of their own, a third share that of the walker before them, and a
        // third all head for one point just beyond the door. Number 30, the first from the left,
        // draws its own goal, so a shared goal lies across the door for both who share it.
        const Vec3 goal = i % 3 == 0 ? FreeSpot(-side) : i % 3 == 1 ? walkers.back().second : Vec3(-side, 0, 0.2f);
        walkers.emplace_back(&Agent(FreeSpot(side), goal), goal);
        longest = std::max(longest, walkers.back().first->RemainingDistance());
    }

    // Agents walk 1 metre a second unless told otherwise, so the crowd may take half as long again
    // as the longest walk would alone. A longest path of 10 metres gives 15 seconds: 45 steps of a
    // third of a second, or 21600 of the shortest.
    for (float time = 0; time < 1.5f * longest; time += GetParam())
    {
        _engine.Step(GetParam());
        for (const auto& [agent, goal] : walkers)
            ASSERT_FALSE(IsInsideSolid(agent->Object().Position()));
    }
    // Those who share a goal must all end on it to the millimetre, so agents that have arrived may
    // not push each other off.
    for (const auto& [agent, goal] : walkers)
        EXPECT_THAT(agent->Object().Position(), IsNear(goal, 0.001f));
}

// From the game time of a frame at 144 a second and a tenth of the speed, and of one at 1000 a second, to the longest.
INSTANTIATE_TEST_SUITE_P(FrameTimes, CrowdTest,
                         testing::Values(0.1f / 144, 1.0f / 1000, 1.0f / 144, FRAME, 1.0f / 15, 1.0f / 3));

TEST_F(NavigationTest, ALoneAgentWalksItsPathAtItsSpeed)
{
    NavMeshAgent& agent = Agent({}, {});
    agent.Speed = 3;
    for (int trip = 0; trip < 300; ++trip)
    {
        const Vec3 goal = FreeSpot(trip % 2 == 0 ? 1 : -1);
        agent.SetDestination(goal);
        // Two frames are all the slack there is: the remaining distance has to be the true length
        // of the walk, and no time may be lost at corners. The goals change sides, so each trip
        // but the first leads from room to room.
        Run(agent.RemainingDistance() / agent.Speed + 2 * FRAME);
        ASSERT_THAT(agent.Position(), IsNear(goal, 1e-4f)) << "trip " << trip;
    }
}

TEST_F(NavigationTest, ASeatIsReachedAndLeftFromItsOwnSideOfTheWall)
{
    const Vec3 seat{0.16f, 0.1f, 3};
    NavMeshAgent& agent = Agent({-0.5f, 0, 3}, seat);
    // The seat is 0.1 up, but destinations lie on the floor.
    EXPECT_EQ(agent.Destination(), OnFloor(seat));
    // The seat is only 0.66 away in a straight line, yet through the wall. The way round by the
    // door at z = 0 is about three metres there and three back.
    EXPECT_GT(agent.RemainingDistance(), 5.5f);

    Run(8);
    EXPECT_EQ(agent.Object().Position(), OnFloor(seat));
    EXPECT_EQ(agent.RemainingDistance(), 0);

    agent.SetDestination({-0.5f, 0, 3});
    EXPECT_GT(agent.RemainingDistance(), 5.5f);
    // The seat lies within the bench, close to the wall. He first has to step away from the wall,
    // to larger x, rather than through it.
    EXPECT_GT(agent.SteeringTarget().x, seat.x);
}

TEST_F(NavigationTest, InactiveSolidsCutTheMeshAndThoseForBodiesDoNot)
{
    const NavMesh& mesh = *_engine.GetNavigation().Mesh();
    // The inactive box at (3, 0, 2) lies across the straight line, so the path needs at least one
    // corner between its ends. The gate stands in the door but blocks bodies only, so that path is
    // just its two ends.
    EXPECT_GT(mesh.FindPath({2, 0, 2}, {4, 0, 2}).size(), 2u);
    EXPECT_THAT(mesh.FindPath({-1, 0, 0}, {1, 0, 0}), testing::ElementsAre(Vec3(-1, 0, 0), Vec3(1, 0, 0)));
}

TEST_F(NavigationTest, AnAgentGoesOnFromWhereItsObjectWasPut)
{
    NavMeshAgent& agent = Agent({5, 0, -5}, {5, 0, 5});
    // The distance counts on the floor plan: from z = 3 to z = 5 it is 2, whatever the height. The
    // walk then goes on from there and brings the object back down to the floor.
    agent.Object().SetPosition({5, 0.3f, 3});
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 2);
    Run(1);
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(5, 0, 4), 1e-3f));

    // While switched off, the agent leaves its object alone, even above the floor.
    agent.SetEnabled(false);
    agent.Object().SetPosition({6, 0.1f, 0});
    Run(1);
    EXPECT_EQ(agent.Object().Position(), Vec3(6, 0.1f, 0));

    // Switched on again, it takes the object's place as its own, down on the floor, and no longer
    // heads for its old goal.
    agent.SetEnabled(true);
    Run(1);
    EXPECT_EQ(agent.Object().Position(), Vec3(6, 0, 0));
}

TEST_F(NavigationTest, AgentsStepAsideForEachOtherButNotForOneThatIsOff)
{
    // These two meet head on along x = 5, so each has to give way. The third walks straight over
    // the spot of one that is switched off, and may not swerve by even a tenth of a millimetre.
    NavMeshAgent& up = Agent({5, 0, -1}, {5, 0, 1});
    NavMeshAgent& down = Agent({5, 0, 1}, {5, 0, -1});
    NavMeshAgent& lone = Agent({7, 0, -1}, {7, 0, 1});
    Agent({7, 0, 0}, {7, 0, 0}).SetEnabled(false);

    float closest = 1;
    for (int frame = 0; frame < 120; ++frame)
    {
        Run(FRAME);
        closest = std::min(closest, glm::distance(up.Position(), down.Position()));
        ASSERT_NEAR(lone.Position().x, 7, 1e-4f);
    }
    EXPECT_GT(closest, 0.12f);
}

TEST_F(NavigationTest, OneWhoSetsOutStraightSlidesAlongAWallAndStopsAtIt)
{
    const NavMesh& mesh = *_engine.GetNavigation().Mesh();
    EXPECT_THAT(mesh.Slide(mesh.Nearest({1, 0, -2}), {2, 0, -2}), IsNear(Vec3(2, 0, -2), 1e-3f));

    // Into the wall at x = 0 at a slant: he keeps to his side and goes on along it.
    const Vec3 along = mesh.Slide(mesh.Nearest({1, 0, 4.5f}), {-1, 0, 5.5f});
    // The wall's face is at x = 0.05. The part of the motion into the wall is lost, while the part
    // along it is kept in full, up to z = 5.5.
    EXPECT_GT(along.x, 0.05f);
    EXPECT_LT(along.x, 0.5f);
    EXPECT_NEAR(along.z, 5.5f, 0.05f);

    // Straight into it he gets no further than it.
    const Vec3 stopped = mesh.Slide(mesh.Nearest({1, 0, 6}), {-1, 0, 6});
    EXPECT_GT(stopped.x, 0.05f);
    EXPECT_LT(stopped.x, 0.5f);
    EXPECT_NEAR(stopped.z, 6, 0.05f);
}

TEST_F(NavigationTest, FollowersStopShortAndSpreadAroundTheirGoal)
{
    const Vec3 goal{5, 0, 0};
    NavMeshAgent& first = Agent({5, 0, -1}, goal);
    NavMeshAgent& second = Agent({5.01f, 0, -1.3f}, goal);
    first.StoppingDistance = second.StoppingDistance = 0.2f;
    Run(5);

    for (NavMeshAgent* agent : {&first, &second})
    {
        EXPECT_NEAR(agent->RemainingDistance(), 0.2f, 0.01f);
        // Exactly zero, so they stand still instead of trembling against each other.
        EXPECT_EQ(agent->Velocity(), Vec3());
    }
    // Both come from the same side and would stop at nearly the same point 0.2 short of the goal.
    // They have to spread along the circle round it.
    EXPECT_GT(glm::distance(first.Position(), second.Position()), 0.15f);
}

TEST_F(NavigationTest, FollowersComeToRestAlsoWhereThereIsNoRoomAroundTheirGoal)
{
    for (int trial = 0; trial < 40; ++trial)
    {
        // About the door post and the bench's corner, on the mesh and just off it.
        const Vec3 corner = trial % 2 == 0 ? Vec3(0.15f, 0, 0.2f) : Vec3(0.35f, 0, 2.4f);
        // Up to 0.15 from the corner, so that a goal can lie inside the solid or where its
        // surroundings are partly blocked.
        const Vec3 goal = corner + FromPlan(_engine.GetRandom().InsideUnitCircle()) * 0.15f;
        std::vector<NavMeshAgent*> followers;
        while (followers.size() < 4)
            followers.emplace_back(&Agent(FreeSpot(1), goal))->StoppingDistance = 0.2f;
        Run(12);

        // Ten frames in a row are looked at, as a follower that keeps setting out and halting
        // could be at rest in a single one.
        for (int frame = 0; frame < 10; ++frame)
        {
            Run(FRAME);
            ASSERT_TRUE(std::ranges::none_of(followers, &NavMeshAgent::IsUnderWay)) << "trial " << trial;
        }
        // The followers stay in the scene, and only switched off do they stop making the next four
        // step aside.
        for (NavMeshAgent* follower : followers)
            follower->SetEnabled(false);
    }
}

TEST_F(NavigationTest, AMeshLoadedFromTheBytesBakedOfItFindsTheSamePaths)
{
    const NavMesh& built = *_engine.GetNavigation().Mesh();
    const std::vector<unsigned char> baked = NavMesh::Bake(_rooms.GetComponent<NavMeshSurface>()->Grid());
    const NavMesh loaded(baked);
    // The divisors 2 and 3 mix the sides, so that paths within each room and through the door both
    // ways all occur. The points must match exactly, without tolerance.
    for (int trial = 0; trial < 20; ++trial)
    {
        const Vec3 from = FreeSpot(trial % 2 == 0 ? 1 : -1);
        const Vec3 to = FreeSpot(trial % 3 == 0 ? 1 : -1);
        EXPECT_EQ(loaded.FindPath(from, to), built.FindPath(from, to)) << "trial " << trial;
    }
    // Bytes that are no mesh, and a mesh that lacks its last four, have to be refused on loading.
    EXPECT_THROW(NavMesh(std::vector<unsigned char>(64, 7)), std::runtime_error);
    EXPECT_THROW(NavMesh(std::span(baked).first(baked.size() - 4)), std::runtime_error);
}

TEST_F(NavigationTest, ASurfaceLoadsTheMeshBakedFromItsOwnGridAndBuildsAnyOther)
{
    // A small floor's mesh, filed under the rooms' grid, shows which one the surface took.
    const SceneObject& small = Spawn(R"({"components": {"NavMeshSurface": {}}, "children": [
        {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [2, 1, 2]}}}]})");
    const std::vector<unsigned char> mesh = NavMesh::Bake(small.GetComponent<NavMeshSurface>()->Grid());
    const std::string file = NavMeshSurface::BakedFileOf(_rooms.GetComponent<NavMeshSurface>()->Grid());
    _content.Override(file, std::string(mesh.begin(), mesh.end()));
    Spawn(ROOMS);
    // The small floor ends at x = 1 and z = 1, so its corner is the nearest point to (5, 0, 5).
    // The rooms' own mesh would give that point itself.
    EXPECT_THAT(_engine.GetNavigation().Mesh()->Nearest({5, 0, 5}).Point, IsNear(Vec3(1, 0, 1), 0.05f));

    // One that is cut short is left for the mesh built anew.
    _content.Override(file, std::string(mesh.begin(), mesh.end() - 1));
    Spawn(ROOMS);
    EXPECT_THAT(_engine.GetNavigation().Mesh()->Nearest({5, 0, 5}).Point, IsNear(Vec3(5, 0, 5), 0.001f));

    std::string moved(ROOMS);
    // Both texts are 9 characters long. The inactive box moves by a metre, which is enough to make
    // another grid.
    moved.replace(moved.find("[3, 0, 2]"), 9, "[3, 0, 1]");
    Spawn(moved);
    EXPECT_THAT(_engine.GetNavigation().Mesh()->Nearest({5, 0, 5}).Point, IsNear(Vec3(5, 0, 5), 0.001f));
}

TEST_F(NavigationTest, ALevelWithoutAFloorIsReported)
{
    Spawn(R"({"components": {"NavMeshSurface": {}}})");
    // The fault is reported, not thrown. The exchange takes the report out and leaves the list of
    // errors empty.
    EXPECT_THAT(std::exchange(_errors, {}), testing::ElementsAre(testing::HasSubstr("no floor")));
}

} // namespace
} // namespace cellblock
