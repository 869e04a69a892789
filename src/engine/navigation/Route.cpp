/*
 * Moves a walker along a Detour path corridor in three legs: straight to the mesh, along it, and
 * straight on to the goal. Plan fills the corridor and sets the leg; Advance then walks towards
 * the current corner, and FindNextCorner switches legs and picks the next one. While on the mesh,
 * the corridor decides how far a move gets, and the position is read back from it. The mesh is
 * only borrowed, so it must outlive the route's use of it or be replaced through Plan.
 */
#include "engine/navigation/Route.h"

#include "engine/navigation/NavMesh.h"

#include <DetourPathCorridor.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace cellblock
{

namespace
{

/// Points nearer to each other than this are the same.
constexpr float SAME_PLACE = 1e-3f;

constexpr float SHORTCUT_INTERVAL = 0.3f;
constexpr float SHORTCUT_RANGE = 8;
constexpr int MAX_CORNERS_PER_ADVANCE = 16;

bool IsSamePlace(Vec3 a, Vec3 b)
{
    return SqrLength(a - b) < SAME_PLACE * SAME_PLACE;
}

Vec3 StartOf(const dtPathCorridor& corridor)
{
    return OnFloor(glm::make_vec3(corridor.getPos()));
}

Vec3 EndOf(const dtPathCorridor& corridor)
{
    return OnFloor(glm::make_vec3(corridor.getTarget()));
}

std::span<const Vec3> CornersOf(const NavMesh& mesh, const dtPathCorridor& corridor, std::span<Vec3> buffer)
{
    const std::span polygons(corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount()));
    return mesh.Corners(StartOf(corridor), EndOf(corridor), polygons, buffer);
}

} // namespace

Route::Route() : _corridor(std::make_unique<dtPathCorridor>())
{
    // Detour wants a path to be shorter than the corridor's capacity, hence one place more than
    // the longest passage.
    _corridor->init(NavMesh::MAX_POLYGONS + 1);
}

Route::~Route() = default;

void Route::Plan(const NavMesh* mesh, Vec3 from, Vec3 goal)
{
    _mesh = mesh;
    _position = OnFloor(from);
    _goal = OnFloor(goal);
    // Set before the early returns, so that each of them leaves a complete route: one straight
    // stretch to the goal.
    _leg = Leg::ToGoal;
    _corner = _goal;
    if (!mesh || IsSamePlace(_position, _goal))
        return;

    // One who is nearer to the goal than the mesh is has begun the last stretch already.
    const NavMesh::Place end = mesh->Nearest(_goal);
    // With a goal 0.5 off the mesh and a walker 0.3 from it, he goes straight on instead of back
    // to the mesh's edge.
    if (glm::distance(_position, _goal) <= glm::distance(end.Point, _goal) + SAME_PLACE)
        return;

    const NavMesh::Place start = mesh->Nearest(_position);
    std::array<NavMesh::Polygon, NavMesh::MAX_POLYGONS> buffer;
    const NavMesh::Passage passage = mesh->FindPassage(start, end, buffer);
    _corridor->reset(start.On, glm::value_ptr(start.Point));
    _corridor->setCorridor(glm::value_ptr(passage.End), passage.Polygons.data(),
                           static_cast<int>(passage.Polygons.size()));

    _leg = Leg::ToMesh;
    // Starts at the full interval, so that the first corners found on the mesh may be shortened at
    // once.
    _sinceShortcut = SHORTCUT_INTERVAL;
    FindNextCorner();
}

float Route::RemainingLength() const
{
    float length = 0;
    Vec3 last = _position;
    if (_leg != Leg::ToGoal)
    {
        std::array<Vec3, NavMesh::MAX_CORNERS> buffer;
        for (const Vec3& corner : CornersOf(*_mesh, *_corridor, buffer))
            length += glm::distance(std::exchange(last, corner), corner);
    }
    return length + glm::distance(last, _goal);
}

void Route::Advance(float distance)
{
    // The cap ends the loop even if corners use up no distance; whatever is left of the distance
    // is then dropped.
    for (int corner = 0; corner < MAX_CORNERS_PER_ADVANCE && distance > 0 && _position != _goal; ++corner)
    {
        const Vec3 next = MoveTowards(_position, _corner, distance);
        // With 0.5 to walk and the corner 0.2 away, 0.3 remains for the next corner; short of the
        // corner, the whole distance is spent.
        distance = next == _corner ? distance - glm::distance(_position, next) : 0;
        if (_leg == Leg::OnMesh)
            MoveOnMesh(next);

        // Right at a corner the corridor can lose the walker, who is on the way all the same.
        if (_leg == Leg::OnMesh && !IsSamePlace(_position, next))
        {
            // Planning from the point he was to reach, not from where the corridor stopped, keeps
            // the step he has just made.
            Plan(_mesh, next, _goal);
            continue;
        }
        _position = next;
        FindNextCorner();
    }
}

void Route::Stray(Vec3 step)
{
    if (_leg == Leg::OnMesh)
    {
        MoveOnMesh(_position + step);
        FindNextCorner();
    }
    else if (_mesh)
    {
        const NavMesh::Place start = _mesh->Nearest(_position);
        // Off the OnMesh leg, only one who stands on the mesh can stray, such as a walker at his
        // goal there; he gets a new route from the displaced point. On a straight stretch off the
        // mesh the step is ignored.
        if (IsSamePlace(start.Point, _position))
            Plan(_mesh, _mesh->Nearest(_position + step).Point, _goal);
    }
}

// Leaves the corner as it was, so FindNextCorner or Plan has to follow.
void Route::MoveOnMesh(Vec3 position)
{
    _sinceShortcut += glm::distance(_position, position);
    _corridor->movePosition(glm::value_ptr(position), &_mesh->Query(), &_mesh->Filter());
    _position = StartOf(*_corridor);
}

void Route::FindNextCorner()
{
    // The two checks run in this order so that one call can pass through both, when the stretch on
    // the mesh has no length.
    if (_leg == Leg::ToMesh && IsSamePlace(_position, StartOf(*_corridor)))
        _leg = Leg::OnMesh;
    if (_leg == Leg::OnMesh && IsSamePlace(_position, EndOf(*_corridor)))
        _leg = Leg::ToGoal;
    if (_leg != Leg::OnMesh)
    {
        _corner = _leg == Leg::ToMesh ? StartOf(*_corridor) : _goal;
        return;
    }

    std::array<Vec3, 3> buffer;
    std::span<const Vec3> corners = CornersOf(*_mesh, *_corridor, buffer);
    // A full buffer means at least three corners lie ahead. The shortcut aims at the third, and
    // since it may change the corridor, the corners are then looked up again.
    if (_sinceShortcut >= SHORTCUT_INTERVAL && corners.size() == buffer.size())
    {
        _sinceShortcut = 0;
        _corridor->optimizePathVisibility(glm::value_ptr(corners.back()), SHORTCUT_RANGE, &_mesh->Query(),
                                          &_mesh->Filter());
        corners = CornersOf(*_mesh, *_corridor, buffer);
    }

    // A corner he already stands on would give Advance nothing to walk towards.
    const auto ahead = std::ranges::find_if(corners, [this](Vec3 corner) { return !IsSamePlace(corner, _position); });
    _corner = ahead == corners.end() ? EndOf(*_corridor) : *ahead;
}

} // namespace cellblock
