#include "autoplay/Wayfinder.h"

#include "autoplay/Sight.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// Kept between his body and solids.
constexpr float ELBOW_ROOM = 0.03f;

/// How far round the floor that he can walk on he looks for changes, which must be more than his elbow room.
constexpr float AREA_MARGIN = 1;

/// A goal within a solid, such as somebody on a bench, is in reach this far from the free floor.
constexpr float MAX_REACH = 0.5f;

constexpr float MAX_DEVIATION = 0.15f;

/// How far beyond a zone he steps, so that a long frame cannot make him miss the outside.
constexpr float STEP_OUT_MARGIN = 0.12f;
constexpr int STEP_OUT_DIRECTIONS = 12;

} // namespace

Wayfinder::Wayfinder(Sight& sight, const PlayerView& player)
    : _sight(sight), _player(player), _body(*player.Object().GetComponent<Collider>())
{
    LookAround();
}

Wayfinder::~Wayfinder() = default;

void Wayfinder::LookAround()
{
    std::vector<Shape> seen = _sight.Solids();
    const Vec3 position = _player.PlayerPosition();
    if (_mesh && seen == _solids && CanReach(position))
        return;

    _solids = std::move(seen);
    WalkableGrid grid = MapFloor(position);
    Floor floor = FloorOf(grid);
    if (_mesh && floor == _floor && CanReach(position))
        return;

    _floor = std::move(floor);
    _mesh = std::make_unique<NavMesh>(grid);
    _route.Plan(_mesh.get(), position, position);
}

WalkableGrid Wayfinder::MapFloor(Vec3 position) const
{
    const float clearance = _body.WorldShape().Radius + ELBOW_ROOM;
    if (_floor.Area.Contains(ToPlan(position)))
    {
        // Beyond the floor that he could walk on before, things matter only if it now reaches further.
        WalkableGrid grid(_solids, clearance, position, _floor.Area);
        const Rect inner{_floor.Area.Min + WalkableGrid::CELL_SIZE, _floor.Area.Size - 2 * WalkableGrid::CELL_SIZE};
        const Rect walked = FloorOf(grid).Walked;
        if (inner.Contains(walked.Min) && inner.Contains(walked.Max()))
            return grid;
    }
    return {_solids, clearance, position};
}

Wayfinder::Floor Wayfinder::FloorOf(const WalkableGrid& grid)
{
    Floor floor{.Bounds = grid.Bounds(), .Size = grid.Size()};
    floor.Cells.resize(static_cast<std::size_t>(grid.Size().x) * grid.Size().y);
    glm::ivec2 min = grid.Size();
    glm::ivec2 max(-1);
    for (int y = 0; y < grid.Size().y; ++y)
    {
        for (int x = 0; x < grid.Size().x; ++x)
        {
            const bool isWalkable = grid.IsWalkable({x, y});
            floor.Cells[static_cast<std::size_t>(y) * grid.Size().x + x] = isWalkable;
            if (isWalkable)
            {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x, y});
            }
        }
    }
    const Vec2 from = grid.Bounds().Min + Vec2(min) * WalkableGrid::CELL_SIZE;
    floor.Walked = {from, Vec2(max + 1 - min) * WalkableGrid::CELL_SIZE};
    floor.Area = {floor.Walked.Min - AREA_MARGIN, floor.Walked.Size + 2 * AREA_MARGIN};
    return floor;
}

bool Wayfinder::CanReach(Vec3 goal) const
{
    return glm::distance(_mesh->Nearest(goal).Point, OnFloor(goal)) < MAX_REACH;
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
    const Vec3 position = _player.PlayerPosition();
    if (glm::distance(position, goal) <= glm::distance(_mesh->Nearest(goal).Point, goal) + stride)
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

Vec3 Wayfinder::PlaceOf(const SceneObject& zone) const
{
    const std::vector<Shape> outline = _sight.Outline(zone);
    return OnFloor(outline.empty() ? zone.Position() : MiddleOf(outline));
}

bool Wayfinder::IsInside(const SceneObject& zone) const
{
    const Shape body = _body.WorldShape();
    return DistanceTo(_sight.Outline(zone), ToPlan(body.Center)) < body.Radius;
}

std::optional<Vec3> Wayfinder::WayOut(const SceneObject& zone) const
{
    const std::vector<Shape> outline = _sight.Outline(zone);
    if (outline.empty())
        return std::nullopt;

    const Vec3 middle = MiddleOf(outline);
    float extent = 0;
    for (const Shape& shape : outline)
    {
        const float reach = glm::length(ToPlan(shape.HalfSize)) + shape.Radius;
        extent = std::max(extent, glm::distance(ToPlan(shape.Center), ToPlan(middle)) + reach);
    }
    const float clear = _body.WorldShape().Radius + STEP_OUT_MARGIN;
    const float distance = extent + clear + STEP_OUT_MARGIN;

    std::optional<Vec3> nearest;
    for (int i = 0; i < STEP_OUT_DIRECTIONS; ++i)
    {
        const Vec3 direction = FromYaw(360.0f * static_cast<float>(i) / STEP_OUT_DIRECTIONS) * FORWARD;
        const Vec3 spot = _mesh->Nearest(middle + direction * distance).Point;
        if (DistanceTo(outline, ToPlan(spot)) >= clear && (!nearest || WayLength(spot) < WayLength(*nearest)))
            nearest = spot;
    }
    return nearest;
}

} // namespace cellblock
