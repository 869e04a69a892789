#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/scene/ComponentTypes.h"

#include <algorithm>
#include <cmath>

namespace cellblock
{

namespace
{

constexpr float MAX_STEP = 1.0f / 14;
constexpr float MIN_STEP = 1.0f / 200;
constexpr int NOBODY = -1;

/// How far an agent looks for others, and the side of a square.
constexpr float SIGHT = 0.5f;

/// In a throng, more neighbours than this would only cost time.
constexpr int MAX_NEIGHBOURS = 6;

/// The share of its speed that an agent keeps when it treads on the heels of another.
constexpr float BEHIND_SPEED_FACTOR = 0.7f;

/// Someone almost dead ahead is passed on the right, so that two who meet choose different sides.
constexpr float KEEP_RIGHT_BIAS = 0.02f;

/// From one follower to the next in a line, middle to middle: room to see each of them.
constexpr float LINE_SPACING = 0.3f;

/// A follower whom his leader comes nearer than this steps out of his way; a leader who stands is given less room,
/// for the follower stops a little further off.
constexpr float LEADER_ROOM = 0.3f;
constexpr float LEADER_STANDING_ROOM = 0.18f;

/// Times his speed, at which a follower makes room.
constexpr float MAX_FOLLOWER_PUSH = 1.5f;

glm::ivec2 SquareOf(Vec3 position)
{
    return glm::floor(ToPlan(position) / SIGHT);
}

} // namespace

Navigation::Navigation(Physics& physics) : _physics(physics) {}

Navigation::~Navigation() = default;

void Navigation::SetMesh(std::unique_ptr<NavMesh> mesh)
{
    _mesh.swap(mesh);
    for (NavMeshAgent* agent : _agents)
        agent->Warp(agent->Position());
}

void Navigation::Advance(float seconds)
{
    // Shorter steps than this would move the slowest walker by less than a route can tell from standing still.
    _unwalked += seconds;
    if (_unwalked < MIN_STEP)
        return;

    const float steps = std::ceil(_unwalked / MAX_STEP);
    for (int step = 0; step < static_cast<int>(steps); ++step)
        Step(_unwalked / steps);
    _unwalked = 0;
}

std::size_t Navigation::SquareAt(glm::ivec2 square)
{
    return static_cast<std::size_t>(square.y & (SIDE - 1)) * SIDE + static_cast<std::size_t>(square.x & (SIDE - 1));
}

Standing Navigation::StandingOf(NavMeshAgent& agent, Vec3 position, float radius)
{
    return {&agent.Object(), ToPlan(position), radius, WalkableGrid::WALKER_HEIGHT, false};
}

void Navigation::Step(float seconds)
{
    PutOutOfOpenSided();
    for (NavMeshAgent* agent : _agents)
        agent->WatchLeader(seconds);
    TakeStock();
    for (int i = 0; i < std::ssize(_agents); ++i)
    {
        NavMeshAgent& agent = *_agents[i];
        NavMeshAgent::Courtesy courtesy = agent.IsCourteous() ? CourtesyOf(i) : NavMeshAgent::Courtesy{};
        if (agent.Leader)
            KeepInLine(i, courtesy);
        const Vec3 from = agent.Position();
        agent.Advance(seconds, courtesy);
        KeepOutOfOpenSided(agent, from);
    }
}

bool Navigation::IsBoundInside(NavMeshAgent& agent) const
{
    // A follower's destination is only where his leader stood.
    return !agent.Leader && _physics.DepthInOpenSided(StandingOf(agent, agent.Destination(), 0)) < 0;
}

void Navigation::PutOutOfOpenSided()
{
    // Only the solids with an open side are asked here; the rest are followed at the next step of the physics.
    _physics.Colliders().FollowOpenSided();
    for (NavMeshAgent* agent : _agents)
    {
        const Vec3 position = agent->Position();
        if (IsBoundInside(*agent))
            continue;

        // Where his leader stood, before it closed round him, a follower goes only as far as its open side.
        const Vec3 goal = agent->Destination();
        if (agent->Leader && _physics.DepthInOpenSided(StandingOf(*agent, goal, 0)) < 0)
        {
            if (const std::optional<Vec2> out = _physics.PutOut(StandingOf(*agent, goal, agent->Radius)))
                agent->SetDestination(FromPlan(*out) + UP * goal.y);
        }
        if (const std::optional<Vec2> out = _physics.PutOut(StandingOf(*agent, position, agent->Radius)))
            agent->Warp(FromPlan(*out) + UP * position.y);
    }
}

void Navigation::KeepOutOfOpenSided(NavMeshAgent& agent, Vec3 from)
{
    // The mesh lets agents pass close by the bars of a cell, and they are put out of them at the next step; only a step
    // whose middle goes further in is taken back, so that nobody is held where the mesh leads him.
    const Vec3 to = agent.Position();
    if (to == from || IsBoundInside(agent))
        return;
    const float depth = _physics.DepthInOpenSided(StandingOf(agent, to, 0));
    if (depth < 0 && depth < _physics.DepthInOpenSided(StandingOf(agent, from, 0)))
        agent.Warp(from);
}

void Navigation::TakeStock()
{
    _walkers.clear();
    _lines.clear();
    _firstInSquare.fill(NOBODY);
    for (NavMeshAgent* agent : _agents)
    {
        const Vec3 position = agent->Position();
        int& first = _firstInSquare[SquareAt(SquareOf(position))];
        const float fromLeader = agent->Leader ? glm::distance(position, agent->_leaderPosition) : 0;
        _walkers.push_back({position, agent->Velocity(), agent->Radius, agent->Leader, fromLeader, first, NOBODY});
        const int index = static_cast<int>(_walkers.size()) - 1;
        first = index;
        if (agent->Leader)
            JoinLine(index);
    }
}

void Navigation::JoinLine(int index)
{
    const SceneObject* leader = _walkers[index].Leader;
    const auto line = std::ranges::find(_lines, leader, &Line::Leader);
    if (line == _lines.end())
    {
        _lines.push_back({leader, index, index});
        return;
    }
    _walkers[line->Last].NextInLine = index;
    line->Last = index;
}

NavMeshAgent::Courtesy Navigation::CourtesyOf(int index) const
{
    const Walker& self = _walkers[index];
    const Vec3 toCorner = _agents[index]->_route.NextCorner() - self.Position;
    const Vec3 ahead = IsZero(toCorner) ? FORWARD : glm::normalize(toCorner);
    const Vec3 right = glm::cross(UP, ahead);

    NavMeshAgent::Courtesy courtesy;
    int neighbours = 0;
    const auto regard = [&](int otherIndex) {
        const Walker& other = _walkers[otherIndex];
        Vec3 offset = other.Position - self.Position;
        if (otherIndex == index || SqrLength(offset) > SIGHT * SIGHT || (self.Leader && other.Leader == self.Leader))
            return;
        ++neighbours;

        // Of two on the very same spot, the earlier counts as ahead and to the left.
        if (IsZero(offset))
            offset = (ahead - right) * (otherIndex < index ? 1e-3f : -1e-3f);

        const float room = self.Radius + other.Radius;
        const float distance = glm::length(offset);
        if (distance < room)
            courtesy.Push -= offset / distance * (1 - distance / room);

        const float along = glm::dot(offset, ahead);
        const float aside = glm::dot(offset, right);
        if (along <= 0 || std::abs(aside) >= room)
            return;
        if (glm::dot(other.Velocity, ahead) > _agents[index]->Speed / 2)
            courtesy.SpeedFactor = distance < room ? BEHIND_SPEED_FACTOR : courtesy.SpeedFactor;
        else
            courtesy.Swerve +=
                std::copysign(2 * (1 - std::abs(aside) / room) * (1 - along / SIGHT), KEEP_RIGHT_BIAS - aside);
    };

    const glm::ivec2 home = SquareOf(self.Position);
    for (const int y : {0, -1, 1})
    {
        for (const int x : {0, -1, 1})
        {
            int other = _firstInSquare[SquareAt(home + glm::ivec2(x, y))];
            for (; other != NOBODY && neighbours < MAX_NEIGHBOURS; other = _walkers[other].NextInSquare)
                regard(other);
        }
    }
    courtesy.Swerve = std::clamp(courtesy.Swerve, -1.0f, 1.0f);
    return courtesy;
}

void Navigation::KeepInLine(int index, NavMeshAgent::Courtesy& courtesy) const
{
    // Those nearer the leader are before him in the line. He waits behind them and keeps his distance from all, taken
    // in the order of their index.
    const Walker& self = _walkers[index];
    const NavMeshAgent& agent = *_agents[index];
    const Vec3 toCorner = agent._route.NextCorner() - self.Position;
    courtesy.MayStrayFromGoal = true;

    const auto isBefore = [&](int other) {
        const float from = _walkers[other].FromLeader;
        return from < self.FromLeader || (from == self.FromLeader && other < index);
    };
    const int first = std::ranges::find(_lines, self.Leader, &Line::Leader)->First;
    for (int other = first; other != NOBODY; other = _walkers[other].NextInLine)
    {
        const Walker& mate = _walkers[other];
        if (other == index)
            continue;
        Vec3 offset = mate.Position - self.Position;
        if (IsZero(offset))
            offset = FromPlan({other < index ? 1e-3f : -1e-3f, 0});
        const float distance = glm::length(offset);
        if (distance >= LINE_SPACING)
            continue;

        courtesy.Push -= offset / distance * (1 - distance / LINE_SPACING);
        if (isBefore(other) && glm::dot(offset, toCorner) > 0)
            courtesy.SpeedFactor = 0;
    }

    // A leader who comes at him is let by on the side where he already stands; one who stands is given room.
    const Vec3 fromLeader = self.Position - agent._leaderPosition;
    const float distance = glm::length(fromLeader);
    const Vec3 going = agent._leaderVelocity;
    const bool isComing = SqrLength(going) > 1e-4f && glm::dot(going, fromLeader) > 0;
    if (distance > 0 && distance < (isComing ? LEADER_ROOM : LEADER_STANDING_ROOM))
    {
        Vec3 away = fromLeader / distance;
        if (isComing)
        {
            const Vec3 across = glm::normalize(glm::cross(UP, going));
            away = glm::normalize(away + across * std::copysign(2.0f, glm::dot(across, fromLeader)));
        }
        courtesy.Push += away * (2 - distance / LEADER_ROOM);
    }
    if (const float push = glm::length(courtesy.Push); push > MAX_FOLLOWER_PUSH)
        courtesy.Push *= MAX_FOLLOWER_PUSH / push;
}

void RegisterNavigationComponents(ComponentTypes& types)
{
    types.Add<NavMeshAgent, NavMeshSurface>();
}

} // namespace cellblock
