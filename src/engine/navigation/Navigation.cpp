#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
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

glm::ivec2 SquareOf(Vec3 position)
{
    return glm::floor(ToPlan(position) / SIGHT);
}

} // namespace

Navigation::Navigation() = default;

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

void Navigation::Step(float seconds)
{
    TakeStock();
    for (int i = 0; i < std::ssize(_agents); ++i)
        _agents[i]->Advance(seconds, _agents[i]->IsCourteous() ? CourtesyOf(i) : NavMeshAgent::Courtesy{});
}

void Navigation::TakeStock()
{
    _walkers.clear();
    _firstInSquare.fill(NOBODY);
    for (NavMeshAgent* agent : _agents)
    {
        const Vec3 position = agent->Position();
        int& first = _firstInSquare[SquareAt(SquareOf(position))];
        _walkers.push_back({position, agent->Velocity(), agent->Radius, first});
        first = static_cast<int>(_walkers.size()) - 1;
    }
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
        if (otherIndex == index || SqrLength(offset) > SIGHT * SIGHT)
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

void RegisterNavigationComponents(ComponentTypes& types)
{
    types.Add<NavMeshAgent, NavMeshSurface>();
}

} // namespace cellblock
