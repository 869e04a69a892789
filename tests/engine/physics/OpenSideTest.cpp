/*
 * Closes a cell around an officer and his followers and checks that all are put out through the
 * bars instead of to the nearest side. The cell starts open; Close switches its two solids on, and
 * Play steps the engine and measures everyone's distance to each solid after each step. The
 * officer is a physics body, while the followers are navigation agents whose Leader makes the
 * closed cell count for them. A separate test checks the distance calculation for the way out by
 * itself.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace cellblock
{
namespace
{

/// A cell whose bars run along z = 0 and whose inside lies behind them, to z = 1.1. Its bars and its inside are
/// switched off until it closes.
constexpr std::string_view CELL = R"({"components": {"NavMeshSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [8, 1, 8]}}},
    {"position": [-0.5, 0, 0.55], "components": {"BoxCollider": {"size": [0.1, 0.5, 1.1]}}},
    {"position": [0.5, 0, 0.55], "components": {"BoxCollider": {"size": [0.1, 0.5, 1.1]}}},
    {"position": [0, 0, 1.15], "components": {"BoxCollider": {"size": [1.1, 0.5, 0.1]}}},
    {"name": "Bars", "components": {"BoxCollider": {"center": [0, 0.2, 0], "size": [1, 0.4, 0.06],
        "blocks": "Bodies", "enabled": false}}},
    {"name": "Inside", "position": [0, 0, 0.52], "components": {"BoxCollider": {"center": [0, 0.2, 0],
        "size": [0.9, 0.4, 1.1], "blocks": "Bodies", "openSide": [0, 0, -1], "enabled": false}}}]})";

/// The bars' outer face.
constexpr float FACE = -0.03f;

/// What rounding leaves of an overlap.
constexpr float TOLERANCE = 2e-3f;

/// An agent who walks into the bars' skin in one step of the navigation, at most 1/14 s, is put out at the next.
constexpr float AGENT_GRAZE = 0.9f / 14;

class OpenSideTest : public EngineTest
{
protected:
    // The speed is the 0.9 from which AGENT_GRAZE is worked out, so the two must change together.
    // The agent is not entered in _followers; a test that wants Play to steer and check it does
    // that itself.
    NavMeshAgent& Follower(Vec3 at)
    {
        auto& agent =
            _engine.GetScene().CreateObject("Follower", _engine.GetScene().Root()).AddComponent<NavMeshAgent>();
        agent.Warp(at);
        agent.StoppingDistance = 0.2f;
        agent.Speed = 0.9f;
        agent.Leader = &_officer;
        return agent;
    }

    // Both solids are switched on between two steps, so the next step finds the cell wholly
    // closed.
    void Close()
    {
        for (const char* part : {"Bars", "Inside"})
            _cell.Find(part)->GetComponent<Collider>()->SetEnabled(true);
    }

    /// Steps at a frame rate, and fails where someone stands in a solid.
    void Play(float seconds, float framesPerSecond)
    {
        // The count is rounded, so the time played is only nearly the time asked for: 0.5 seconds
        // at 15 frames a second are 7.5 steps, and 8 are taken.
        for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame)
        {
            // The officer moves, so the goal is renewed before each step. One without a leader
            // keeps the goal it was given.
            for (NavMeshAgent* follower : _followers)
            {
                if (follower->Leader)
                    follower->SetDestination(_officer.Position());
            }
            _engine.Step(1 / framesPerSecond);
            ExpectClear(ToPlan(_officer.Position()), OFFICER_RADIUS, "the officer");
            // A follower must keep its radius clear, less what it can walk in one step of the
            // navigation. An agent without a leader need only keep its centre out.
            for (NavMeshAgent* follower : _followers)
                ExpectClear(ToPlan(follower->Position()), follower->Leader ? follower->Radius - AGENT_GRAZE : 0,
                            "an agent");
        }
    }

    // Looks at the cell's own solids, leaving out floors and those still switched off. A failed
    // ASSERT ends only this function, so Play goes on stepping.
    void ExpectClear(Vec2 at, float radius, std::string_view who) const
    {
        for (const Collider* solid : _cell.GetComponentsInChildren<Collider>())
        {
            const Shape shape = solid->WorldShape();
            if (solid->IsEnabled() && !shape.IsFloor())
            {
                ASSERT_GE(shape.ClearanceOf(at).Distance, radius - TOLERANCE)
                    << who << " stands in " << solid->Object().Name << " at " << at.x << ", " << at.y;
            }
        }
    }

    // The heading is a velocity on the floor plan, so its length is the speed. It is taken back at
    // the end, so that a later Play finds the officer standing.
    void Walk(Vec2 heading, float seconds, float framesPerSecond)
    {
        _officer.GetComponent<RigidBody>()->Velocity = FromPlan(heading);
        Play(seconds, framesPerSecond);
        _officer.GetComponent<RigidBody>()->Velocity = {};
    }

    // Has to match the radius in the officer's collider below.
    static constexpr float OFFICER_RADIUS = 0.1f;

    SceneObject& _cell = Spawn(CELL);
    // He starts inside the cell, between its side walls and behind the bars.
    SceneObject& _officer = Spawn(R"({"name": "officer", "position": [0.1, 0, 0.3], "components": {"RigidBody": {},
        "CapsuleCollider": {"center": [0, 0.25, 0], "radius": 0.1, "height": 0.5}}})");
    std::vector<NavMeshAgent*> _followers;
};

TEST(Shape, TheWayOutAlongADirectionClearsTheOutlineAndItsSkin)
{
    const Shape box{.HalfSize = {0.5f, 1, 0.25f}};
    const Shape turned{.HalfSize = {0.5f, 1, 0.25f}, .Right = {0, 1}};
    const Shape round{.Radius = 0.3f};
    // The way out is the distance to the edge plus the skin of 0.1. From the middle across it is
    // 0.25 + 0.1 = 0.35, and from z = 0.2 it is 0.2 more. From z = -0.3, already outside, 0.05 of
    // skin is left. The turned box has its short side along x, hence 0.35 again.
    const std::tuple<std::string_view, Shape, Vec2, Vec2, float> cases[] = {
        {"from the middle, across", box, {0, 0}, {0, -1}, 0.35f},
        {"from the middle, along", box, {0, 0}, {1, 0}, 0.6f},
        {"from near the far side", box, {0, 0.2f}, {0, -1}, 0.55f},
        {"from outside, but too near", box, {0, -0.3f}, {0, -1}, 0.05f},
        {"from clear of it", box, {0, -0.4f}, {0, -1}, 0},
        {"a turned box", turned, {0, 0}, {1, 0}, 0.35f},
        {"round", round, {0, 0.1f}, {0, -1}, 0.5f},
    };
    for (const auto& [name, shape, from, direction, expected] : cases)
    {
        SCOPED_TRACE(name);
        const float exit = shape.ExitAlong(from, direction, 0.1f);
        EXPECT_NEAR(exit, expected, 1e-4f);
        // Having gone that far, and a hair more for rounding, the point must really be a skin's
        // width clear.
        EXPECT_GE(shape.ClearanceOf(from + direction * (exit + 1e-4f)).Distance, 0.1f - 1e-4f);
    }
}

TEST_F(OpenSideTest, ACellThatClosesRoundTheOfficerAndHisFollowersPutsThemOutThroughTheFrontAtEveryFrameRate)
{
    for (const float framesPerSecond : {15.0f, 60.0f, 144.0f})
    {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        // The rounds share one cell and one officer, so each first opens the cell, puts him back
        // inside and switches off the followers of the round before.
        for (const char* part : {"Bars", "Inside"})
            _cell.Find(part)->GetComponent<Collider>()->SetEnabled(false);
        _officer.SetPosition({0.1f, 0, 0.3f});
        for (NavMeshAgent* follower : _followers)
            follower->SetEnabled(false);
        _followers = {&Follower({-0.3f, 0, 0.7f}), &Follower({0.3f, 0, 0.95f})};
        // While the cell is open they may stand in it; Play skips solids that are switched off.
        Play(0.2f, framesPerSecond);

        Close();
        Play(0.5f, framesPerSecond);
        // Out through the front means that his whole circle is before the bars: z below -0.03 -
        // 0.1, give or take the tolerance. The back wall or a side would leave z positive.
        EXPECT_LT(_officer.Position().z, FACE - OFFICER_RADIUS + TOLERANCE);
        for (NavMeshAgent* follower : _followers)
            EXPECT_LT(follower->Position().z, FACE - follower->Radius + TOLERANCE);

        // Away, then back into the bars, straight and at slants: nobody gets into the cell, which every frame checks.
        Walk({0, -1}, 0.8f, framesPerSecond);
        // He went 0.8 away and now walks for 1.5 seconds at 1 metre a second, so for about the
        // last 0.7 seconds he presses against the bars.
        Walk({0, 1}, 1.5f, framesPerSecond);
        EXPECT_LT(_officer.Position().z, FACE - OFFICER_RADIUS + TOLERANCE);
        Walk(glm::normalize(Vec2(0.4f, 1)), 0.6f, framesPerSecond);
        Walk(glm::normalize(Vec2(-0.4f, 1)), 1.2f, framesPerSecond);
        EXPECT_LT(_officer.Position().z, FACE - OFFICER_RADIUS + TOLERANCE);
    }
}

TEST_F(OpenSideTest, AnAgentSentToASeatInAClosedCellWalksInAndAFollowerNeverDoes)
{
    Close();
    _officer.SetPosition({3, 0, -2});
    NavMeshAgent& seated = Follower({0, 0, -1.5f});
    // Without a leader he is an ordinary agent, whom solids that block bodies do not hold up. That
    // is what lets him in to the seat.
    seated.Leader = nullptr;
    seated.StoppingDistance = 0;
    seated.SetDestination({0, 0, 0.6f});

    // His leader stood inside when the follower set out; the follower stops at the bars.
    NavMeshAgent& follower = Follower({0.2f, 0, -1.5f});
    follower.SetDestination({0.2f, 0, 0.6f});

    // Four seconds are ample: the seat is 2.1 away, 2.3 seconds at 0.9 metres a second. The
    // follower is checked after every step, so that a short visit inside would show as well.
    for (int frame = 0; frame < 4 * 60; ++frame)
    {
        _engine.Step(1.0f / 60);
        ASSERT_LT(follower.Position().z, FACE + TOLERANCE);
    }
    EXPECT_THAT(seated.Position(), IsNear(Vec3(0, 0, 0.6f), 1e-3f));
}

TEST_F(OpenSideTest, ASolidWithoutAnOpenSideStillPushesTheOfficerOutTheNearestWay)
{
    Spawn(
        R"({"name": "desk", "position": [0.1, 0, -1.05], "components": {"BoxCollider": {"size": [0.66, 0.2, 0.24]}}})");
    _officer.SetPosition({0.1f, 0, -1});
    Play(0.2f, 60);
    // The desk reaches from z = -1.17 to -0.93 and the officer stands at -1, so the nearest edge
    // is the one towards larger z. He must end a radius beyond it, at -0.83, which is the opposite
    // way to the cell's open side.
    EXPECT_GT(_officer.Position().z, -1.05f + 0.12f + OFFICER_RADIUS - TOLERANCE);
}

} // namespace
} // namespace cellblock
