#include "autoplay/Wayfinder.h"

#include "autoplay/Sight.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/units/base/BaseUnitView.h"
#include "game/units/player/PlayerView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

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

/// The steps in which a slide along walls is foreseen.
constexpr float LANDING_STEP = 0.05f;

/// A stride that cuts a corner and shortens his way by less than this share of its length is worth thinking over.
constexpr float MIN_SHARE_GAINED = 0.5f;

/// The headings he weighs for a stride that cuts a corner, besides those along his way.
constexpr int STRIDE_DIRECTIONS = 24;

/// A heading must shorten the way on by this much to be worth leaving his way for.
constexpr float NEARER = 0.05f;

/// A way found afresh must be this much shorter than the one he keeps to for him to change to it.
constexpr float MIN_SHORTER_WAY = 0.2f;

/// A heading that takes him less far than this gets him nowhere: he would stand where he is and weigh it again.
constexpr float MIN_WALKED = 0.25f;

/// A stride along his way at least this long that would get him nowhere has him weigh other headings.
constexpr float MIN_HELD_STRIDE = 2 * MIN_WALKED;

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

Vec3 Wayfinder::Landing(Vec3 from, Vec3 to) const
{
    if (const std::optional<Vec3> landing = _sight.Landing(from, to))
        return *landing;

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
    return WayLength(_player.PlayerPosition(), goal);
}

float Wayfinder::WayLength(Vec3 from, Vec3 goal) const
{
    float length = 0;
    Vec3 last = from;
    for (const Vec3& corner : _mesh->FindPath(last, goal))
        length += glm::distance(std::exchange(last, corner), corner);
    return length;
}

Wayfinder::Leg Wayfinder::NextLeg(Vec3 goal, Vec3 drift, float stride, float step)
{
    // A long stride reaches a goal from afar, but only one that nothing stands in front of: from behind a bench or a
    // wall he still walks round it.
    const Vec3 position = _player.PlayerPosition();
    const Vec3 landed = Landing(position, position + drift);
    const bool isWithinStride = glm::distance(landed, goal) <= glm::distance(_mesh->Nearest(goal).Point, goal) + stride;
    if (isWithinStride && IsInSight(landed, goal))
        return {landed, goal, true};

    // He keeps to a way once he has chosen it: of two that are about as long, each can look shorter from the other.
    if (_route.Goal() == goal)
        _route.Stray(position - _route.Position());
    if (_route.Goal() != goal || glm::distance(_route.Position(), position) > MAX_DEVIATION)
        _route.Plan(_mesh.get(), _mesh->Nearest(position).Point, goal);

    // The drift ends where his body stops, not round the far side of what stops it, where one long slide over the mesh
    // would put him.
    _route.Stray(landed - _route.Position());
    if (glm::distance(_route.Position(), landed) > MAX_DEVIATION)
        _route.Plan(_mesh.get(), _mesh->Nearest(landed).Point, goal);

    // At a corner within his stride he weighs strides by the way from where each lands, found afresh; where that is
    // clearly shorter than the way he keeps to, he takes it up, or he would weigh by the one and walk by the other, to
    // and fro.
    if (glm::distance(OnFloor(_route.Position()), OnFloor(_route.NextCorner())) < stride &&
        WayLength(landed, goal) < _route.RemainingLength() - MIN_SHORTER_WAY)
        _route.Plan(_mesh.get(), _mesh->Nearest(landed).Point, goal);
    const Vec3 from = _route.Position();
    const Vec3 corner = _route.NextCorner();
    _route.Advance(stride);

    // A stride longer than the way to the next corner cuts it, and what stands at the corner may stop him dead or turn
    // him along it, away from his way. Then he foresees where each heading would take him from where he stands, not
    // from the way's nearest point, which may lie round the corner that holds him, and takes the one that leaves him
    // the shortest way on.
    const Vec3 ahead = _route.Position();
    const float reach = glm::distance(OnFloor(from), OnFloor(ahead));
    const bool isCut = glm::distance(OnFloor(from), OnFloor(corner)) < reach - ELBOW_ROOM;
    // He sets out from where his body is, which may be off the way and held by what the way keeps clear of: a long
    // stride that would not take him off the spot is no better than one that cuts a corner for little. The stride is
    // as long as the frame walks him, though the way turns within it: one foreseen only as far as the chord across
    // the turn took him past the corner, and back again from the other side.
    const float walked = std::max(reach, step);
    const Vec2 heading = ToPlan(ahead - landed);
    const Vec3 end = step > reach && !IsZero(heading) ? landed + FromPlan(glm::normalize(heading)) * step : ahead;
    const Vec3 landing = Landing(landed, end);
    const bool isHeld = walked > MIN_HELD_STRIDE && glm::distance(OnFloor(landing), OnFloor(landed)) < MIN_WALKED;
    if (isHeld || (isCut && WayLength(landing, goal) > WayLength(landed, goal) - reach * MIN_SHARE_GAINED))
        return {from, BestStride(landed, goal, walked, {ahead, corner}), false};
    return {from, ahead, !_route.IsOnMesh()};
}

Vec3 Wayfinder::BestStride(Vec3 from, Vec3 goal, float reach, std::initializer_list<Vec3> preferred) const
{
    // A stride that takes him almost nowhere would have him stand where he is and weigh it again.
    const auto walk = [&](Vec3 at, Vec3 heading) -> std::optional<Vec3> {
        const Vec3 landing = Landing(at, at + heading * reach);
        if (glm::distance(OnFloor(landing), OnFloor(at)) < std::min(MIN_WALKED, reach / 2))
            return std::nullopt;
        return landing;
    };
    std::vector<Vec3> around;
    for (int i = 0; i < STRIDE_DIRECTIONS; ++i)
        around.push_back(FromYaw(360.0f * static_cast<float>(i) / STRIDE_DIRECTIONS) * FORWARD);

    struct Stride
    {
        Vec3 Towards;
        Vec3 Landing;
    };
    std::vector<Stride> strides;
    Vec3 best = *preferred.begin();
    float shortest = std::numeric_limits<float>::infinity();
    const auto consider = [&](Vec3 towards) {
        const Vec2 heading = ToPlan(towards - from);
        if (IsZero(heading))
            return;
        const std::optional<Vec3> landing = walk(from, FromPlan(glm::normalize(heading)));
        if (!landing)
            return;
        strides.push_back({towards, *landing});
        if (const float way = WayLength(*landing, goal); way < shortest - NEARER)
        {
            best = towards;
            shortest = way;
        }
    };
    for (const Vec3& towards : preferred)
        consider(towards);
    for (const Vec3& heading : around)
        consider(from + heading);

    // Where every stride leaves him further off, as by a post that turns him back from a doorway whichever way he
    // comes at it, he looks a stride further on.
    float shortestTwo = WayLength(from, goal) - NEARER;
    if (shortest < shortestTwo)
        return best;
    for (const Stride& first : strides)
    {
        for (const Vec3& heading : around)
        {
            const std::optional<Vec3> landing = walk(first.Landing, heading);
            if (const float way = landing ? WayLength(*landing, goal) : INFINITY; way < shortestTwo)
            {
                best = first.Towards;
                shortestTwo = way;
            }
        }
    }
    return best;
}

bool Wayfinder::IsInSight(Vec3 from, Vec3 goal) const
{
    // The way there turns no corner: it is the stretch from there to the free floor nearest the goal.
    return _mesh->FindPath(from, goal).size() <= 2;
}

std::vector<Shape> Wayfinder::Outline(const SceneObject& zone) const
{
    return _sight.Outline(zone);
}

Vec3 Wayfinder::PlaceOf(const SceneObject& zone) const
{
    // A person is met at his feet, where his figure stands on the floor.
    if (zone.GetComponent<BaseUnitView>())
    {
        const auto* figure = zone.GetComponentInChildren<SkinnedMeshRenderer>();
        return OnFloor(figure && _sight.IsSighted() ? figure->Object().Position() : zone.Position());
    }

    const std::vector<Shape> outline = _sight.Outline(zone);
    if (outline.empty() && _sight.IsSighted())
        throw std::logic_error(fmt::format("nothing drawn shows where {} is", zone.Path()));
    return OnFloor(outline.empty() ? zone.Position() : MiddleOf(outline));
}

bool Wayfinder::IsInside(const SceneObject& zone) const
{
    const Shape body = _body.WorldShape();
    return IsOver(_sight.Outline(zone), body.Center, body.Radius);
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
