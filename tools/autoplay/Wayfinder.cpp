#include "autoplay/Wayfinder.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cellblock
{

namespace
{

/// Kept between his body and solids.
constexpr float ELBOW_ROOM = 0.03f;

/// A goal within a solid, such as somebody on a bench, is in reach this far from the free floor.
constexpr float MAX_REACH = 0.5f;

constexpr float MAX_DEVIATION = 0.15f;

/// How far beyond a zone he steps, so that a long frame cannot make him miss the outside.
constexpr float STEP_OUT_MARGIN = 0.12f;
constexpr int STEP_OUT_DIRECTIONS = 12;

/// The steps in which a slide along walls is foreseen.
constexpr float LANDING_STEP = 0.05f;

} // namespace

Wayfinder::Wayfinder(Engine& engine, const PlayerView& player)
    : _engine(engine), _player(player), _body(*player.Object().GetComponent<Collider>())
{
    LookAround();
}

Wayfinder::~Wayfinder() = default;

void Wayfinder::LookAround()
{
    const Physics& physics = _engine.GetPhysics();
    _seen.clear();
    for (const ColliderGrid::Entry& entry : physics.Colliders().Entries())
    {
        if (entry.Source && entry.Source != &_body && entry.Source->BlocksBodies() &&
            physics.Layers.Meet(entry.Layer, _body.Layer()))
            _seen.push_back(entry.Volume);
    }
    std::ranges::sort(_seen, {},
                      [](const Shape& shape) { return std::tuple(shape.Center.x, shape.Center.z, shape.Top()); });

    const Vec3 position = _player.PlayerPosition();
    if (_mesh && _seen == _solids && CanReach(position))
        return;

    _solids = _seen;
    _mesh = std::make_unique<NavMesh>(WalkableGrid(_solids, _body.WorldShape().Radius + ELBOW_ROOM, position));
    _route.Plan(_mesh.get(), position, position);
}

bool Wayfinder::CanReach(Vec3 goal) const
{
    return glm::distance(_mesh->Nearest(goal).Point, OnFloor(goal)) < MAX_REACH;
}

Vec3 Wayfinder::Landing(Vec3 from, Vec3 to) const
{
    // He may stand a little off the mesh, which keeps its distance from solids: the way is the mesh's, the start his.
    const NavMesh::Place start = _mesh->Nearest(from);
    const Vec3 offset = OnFloor(from) - start.Point;

    // In short steps, as his body goes: pressed against something at a slant, he keeps only what runs along it. One
    // long slide would find the nearest spot to the end that the mesh has round the corner, which his body never does.
    const Vec3 way = OnFloor(to) - OnFloor(from);
    const int steps = std::max(static_cast<int>(std::ceil(glm::length(way) / LANDING_STEP)), 1);
    NavMesh::Place place = start;
    Vec3 aim = start.Point;
    for (int step = 0; step < steps; ++step)
    {
        aim += way / static_cast<float>(steps);
        place = _mesh->Nearest(_mesh->Slide(place, aim));
        aim = place.Point;
    }
    return place.Point + offset;
}

float Wayfinder::WayLength(Vec3 goal) const
{
    float length = 0;
    Vec3 last = _player.PlayerPosition();
    for (const Vec3& corner : _mesh->FindPath(last, goal))
        length += glm::distance(std::exchange(last, corner), corner);
    return length;
}

Wayfinder::Leg Wayfinder::NextLeg(Vec3 goal, Vec3 drift, float stride)
{
    // A long stride reaches a goal from afar, but only one that nothing stands in front of: from behind a bench or a
    // wall he still walks round it.
    const Vec3 position = _player.PlayerPosition();
    const bool isWithinStride =
        glm::distance(position, goal) <= glm::distance(_mesh->Nearest(goal).Point, goal) + stride;
    if (isWithinStride && IsInSight(position, goal))
        return {position + drift, goal, true};

    // He keeps to a way once he has chosen it: of two that are about as long, each can look shorter from the other.
    if (_route.Goal() == goal)
        _route.Stray(position - _route.Position());
    if (_route.Goal() != goal || glm::distance(_route.Position(), position) > MAX_DEVIATION)
        _route.Plan(_mesh.get(), _mesh->Nearest(position).Point, goal);

    _route.Stray(drift);
    const Vec3 from = _route.Position();
    _route.Advance(stride);
    return {from, _route.Position(), !_route.IsOnMesh()};
}

bool Wayfinder::IsInSight(Vec3 from, Vec3 goal) const
{
    // The way there turns no corner: it is the stretch from there to the free floor nearest the goal.
    return _mesh->FindPath(from, goal).size() <= 2;
}

bool Wayfinder::IsInside(const Collider& zone) const
{
    return zone.WorldShape().Overlaps(_body.WorldShape());
}

std::optional<Vec3> Wayfinder::WayOut(const Collider& zone) const
{
    const Shape outline = zone.WorldShape();
    const float clear = _body.WorldShape().Radius + STEP_OUT_MARGIN;
    const float distance = glm::length(ToPlan(outline.HalfSize)) + outline.Radius + clear + STEP_OUT_MARGIN;

    std::optional<Vec3> nearest;
    for (int i = 0; i < STEP_OUT_DIRECTIONS; ++i)
    {
        const Vec3 direction = FromYaw(360.0f * static_cast<float>(i) / STEP_OUT_DIRECTIONS) * FORWARD;
        const Vec3 spot = _mesh->Nearest(outline.Center + direction * distance).Point;
        if (outline.ClearanceOf(ToPlan(spot)).Distance >= clear && (!nearest || WayLength(spot) < WayLength(*nearest)))
            nearest = spot;
    }
    return nearest;
}

} // namespace cellblock
