#include "game/composition/check/CheckedLevel.h"

#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelView.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/areas/UpgradePolicePointView.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PayingPoint.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/garage/SWATPoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/production/ConveyorPointView.h"
#include "game/stations/production/TrashPointView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/visitors/VisitorPoint.h"
#include "game/units/base/RegisterPlaces.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <queue>
#include <span>

namespace cellblock
{

namespace
{

/// Half the officer's width: a way is where his middle goes, and a zone is set off by any of him.
constexpr float BODY_RADIUS = 0.12f;

/// What reaches lower than this stops him.
constexpr float HEIGHT = 0.51f;

/// A person does not brush past what he walks round: where there is room, his body keeps this far from it.
constexpr float ROOM = 0.1f;

/// How much longer a step seems to him where he would brush past something.
constexpr float BRUSH_TOLL = 3;

/// Spacing of the points at which a way is tried.
constexpr float SAMPLE = 0.02f;

/// How far from its spot a briefcase of money opens its window: the radius of its trigger.
constexpr float CASE_RADIUS = 0.12f;

/// One end of a way: the zone in which the officer does his part at a station.
struct End
{
    const BasePointView* Station;
    const SceneObject* Zone;
};

/// Two places between which the officer goes to and fro.
struct Pair
{
    End From;
    End To;
};

/// What a station asks the officer to bring, and where he brings it.
struct Demand
{
    End At;
    std::vector<GameParamType> Types;
};

/// What he takes from a station.
struct Supply
{
    End At;
    GameParamType Type;
};

bool IsWithin(const SceneObject& object, const SceneObject& ancestor)
{
    for (const SceneObject* at = &object; at; at = at->Parent())
    {
        if (at == &ancestor)
            return true;
    }
    return false;
}

/// The areas for sale, looked up once.
class Areas
{
public:
    explicit Areas(const CheckedLevel& level) : _all(level.All<NewAreaPoint>()) {}

    /// The area whose room holds the object; none for what stands from the start.
    const NewAreaPoint* Of(const SceneObject& object) const
    {
        for (const NewAreaPoint* area : _all)
        {
            if (area->Room() && IsWithin(object, *area->Room()))
                return area;
        }
        return nullptr;
    }

private:
    std::vector<NewAreaPoint*> _all;
};

/// The zone's shape on the floor: that of its trigger.
const Collider* TriggerOf(const SceneObject& zone)
{
    for (const Collider* collider : zone.GetComponentsInChildren<Collider>(Search::WithInactive))
    {
        if (collider->IsTrigger())
            return collider;
    }
    return nullptr;
}

void AddServicePairs(const CheckedLevel& level, std::vector<Pair>& pairs)
{
    // He leads prisoners into the cells whose time is paid at a register, and serves them there.
    for (const CashRegisterPoint* desk : level.All<CashRegisterPoint>())
    {
        for (const BasePrisonCell* cell : level.All<BasePrisonCell>())
        {
            if (cell->CashierPointId() == desk->PlaceId())
                pairs.push_back({{desk, &desk->ServiceZone().Object()}, {cell, &cell->EntryZone().Object()}});
        }
    }

    // Whom he serves at a register comes from a station to which he brings things.
    const auto pay = [&](const BasePointView& station, const SceneObject& zone, int place) {
        for (const CashRegisterPoint* desk : level.All<CashRegisterPoint>())
        {
            if (desk->PlaceId() == place)
                pairs.push_back({{&station, &zone}, {desk, &desk->ServiceZone().Object()}});
        }
    };
    for (const JudgePoint* judge : level.All<JudgePoint>())
        pay(*judge, judge->ItemZone().Object(), RegisterPlaces::COURT);
    for (const PoliceCarPoint* car : level.All<PoliceCarPoint>())
        pay(*car, car->PayZone(), RegisterPlaces::GARAGE);
    for (const VisitorPoint* counter : level.All<VisitorPoint>())
        pay(*counter, counter->PayZone(), RegisterPlaces::VISITORS);
}

void AddDeliveryPairs(const CheckedLevel& level, std::vector<Pair>& pairs)
{
    std::vector<Supply> supplies;
    for (const BaseGeneratorView* generator : level.All<BaseGeneratorView>())
        supplies.push_back({{generator, &generator->CollectZone().Object()}, generator->SpawnItemType()});
    std::vector<Demand> demands;
    for (const ConveyorPointView* conveyor : level.All<ConveyorPointView>())
    {
        supplies.push_back({{conveyor, &conveyor->OutputZone().Object()}, conveyor->OutputType()});
        demands.push_back({{conveyor, &conveyor->InputZone().Object()}, {conveyor->InputType()}});
    }
    for (const JudgePoint* judge : level.All<JudgePoint>())
        demands.push_back(
            {{judge, &judge->ItemZone().Object()}, {std::begin(JudgePoint::EXHIBITS), std::end(JudgePoint::EXHIBITS)}});
    for (const PoliceCarPoint* car : level.All<PoliceCarPoint>())
        demands.push_back(
            {{car, &car->PayZone()}, {std::begin(PoliceCarPoint::SUPPLIES), std::end(PoliceCarPoint::SUPPLIES)}});
    for (const VisitorPoint* counter : level.All<VisitorPoint>())
    {
        std::vector<GameParamType> wanted;
        for (const PointStorageView* storage :
             counter->Object().GetComponentsInChildren<PointStorageView>(Search::WithInactive))
            wanted.push_back(storage->ParamType());
        demands.push_back({{counter, &counter->PayZone()}, wanted});
    }

    for (const SWATPoint* bay : level.All<SWATPoint>())
        demands.push_back({{bay, &bay->PayZone()},
                           {std::begin(SWATMissionsSystem::RESOURCES), std::end(SWATMissionsSystem::RESOURCES)}});
    for (const Demand& demand : demands)
    {
        for (const Supply& supply : supplies)
        {
            if (supply.At.Station != demand.At.Station &&
                std::ranges::find(demand.Types, supply.Type) != demand.Types.end())
                pairs.push_back({supply.At, demand.At});
        }
    }

    // What he takes by mistake goes into his room's bin, and he goes back for what he wanted.
    const Areas areas(level);
    for (const TrashPointView* bin : level.All<TrashPointView>())
    {
        for (const Supply& supply : supplies)
        {
            if (areas.Of(supply.At.Station->Object()) == areas.Of(bin->Object()))
                pairs.push_back({{bin, &bin->InputZone().Object()}, supply.At});
        }
    }
}

std::vector<Pair> WorkingPairs(const CheckedLevel& level)
{
    std::vector<Pair> pairs;
    AddServicePairs(level, pairs);
    AddDeliveryPairs(level, pairs);
    return pairs;
}

/// The floor and what stops the officer on it once every room is open.
std::vector<Shape> Ground(const CheckedLevel& level)
{
    std::vector<const SceneObject*> roofs;
    for (const NewAreaPoint* area : level.All<NewAreaPoint>())
    {
        if (area->Roof())
            roofs.push_back(area->Roof());
    }
    std::vector<Shape> shapes;
    for (const Collider* collider : level.All<Collider>())
    {
        if (!collider->BlocksBodies() || !collider->IsEnabled() || !level.StartsActive(collider->Object()) ||
            std::ranges::any_of(roofs, [&](const SceneObject* roof) { return IsWithin(collider->Object(), *roof); }))
            continue;
        const Shape shape = collider->WorldShape();
        if (shape.IsFloor() || shape.ObstructsUpTo(HEIGHT))
            shapes.push_back(shape);
    }
    return shapes;
}

/// The ways a person walks over the squares that the officer's middle can stand on: straight where nothing is in
/// between, and round what is in between with some room where there is room for it.
class Walks
{
public:
    Walks(std::span<const Shape> ground, Vec2 origin)
        : _grid(ground, BODY_RADIUS, Vec3(origin.x, 0, origin.y)), _size(_grid.Size())
    {
        const int span = static_cast<int>(std::ceil(ROOM / WalkableGrid::CELL_SIZE));
        std::vector<glm::ivec2> within;
        for (int dz = -span; dz <= span; ++dz)
        {
            for (int dx = -span; dx <= span; ++dx)
            {
                if (std::hypot(float(dx), float(dz)) * WalkableGrid::CELL_SIZE <= ROOM)
                    within.push_back({dx, dz});
            }
        }
        const std::size_t count = static_cast<std::size_t>(_size.x) * _size.y;
        _walkable.assign(count, false);
        for (int z = 0; z < _size.y; ++z)
        {
            for (int x = 0; x < _size.x; ++x)
                _walkable[IndexOf({x, z})] = _grid.IsWalkable({x, z});
        }
        _roomy.assign(count, false);
        _moves.assign(count, 0);
        for (int z = 0; z < _size.y; ++z)
        {
            for (int x = 0; x < _size.x; ++x)
            {
                const glm::ivec2 cell{x, z};
                _roomy[IndexOf(cell)] =
                    std::ranges::all_of(within, [&](glm::ivec2 offset) { return IsWalkable(cell + offset); });
                // A diagonal step must not cut the corner of a solid.
                for (std::size_t move = 0; move < MOVES.size(); ++move)
                {
                    const glm::ivec2 next = cell + MOVES[move];
                    if (IsWalkable(next) && IsWalkable({next.x, cell.y}) && IsWalkable({cell.x, next.y}))
                        _moves[IndexOf(cell)] |= 1U << move;
                }
            }
        }
    }

    /// The points where a person's way from one zone to each of some others turns. He goes from where he stood in
    /// the first to where he comes into the other, for any of him sets a zone off, and keeps his room where there is
    /// room for it. Empty if he cannot get there.
    std::vector<std::vector<Vec2>> Between(const Shape& from, std::span<const Shape> to) const
    {
        const Squares starts = Over(from);
        std::vector<Squares> goals;
        for (const Shape& zone : to)
            goals.push_back(Over(zone));
        const std::vector<std::vector<glm::ivec2>> walks = Cells(starts, goals);

        // Those of both ends, marked while their way is pulled straight.
        std::vector<bool> ends(_roomy.size(), false);
        for (const int index : starts)
            ends[index] = true;
        std::vector<std::vector<Vec2>> ways;
        for (std::size_t i = 0; i < to.size(); ++i)
        {
            for (const int index : goals[i])
                ends[index] = true;
            const auto clear = [&](glm::ivec2 cell) {
                return IsRoomy(cell) || (IsWalkable(cell) && ends[IndexOf(cell)]);
            };
            ways.push_back(Taut(walks[i], clear));
            for (const int index : goals[i])
                ends[index] = std::ranges::binary_search(starts, index);
        }
        return ways;
    }

private:
    static inline const float DIAGONAL = std::hypot(1.0f, 1.0f);

    /// The steps to the squares round one, as the search tries them.
    static constexpr std::array<glm::ivec2, 8> MOVES{
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

    glm::ivec2 CellOf(Vec2 point) const
    {
        return glm::ivec2(glm::floor((point - _grid.Bounds().Min) / WalkableGrid::CELL_SIZE));
    }
    Vec2 CenterOf(glm::ivec2 cell) const { return _grid.Bounds().Min + (Vec2(cell) + 0.5f) * WalkableGrid::CELL_SIZE; }
    bool IsInside(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    int IndexOf(glm::ivec2 cell) const { return cell.y * _size.x + cell.x; }
    bool IsWalkable(glm::ivec2 cell) const { return IsInside(cell) && _walkable[IndexOf(cell)]; }
    bool IsRoomy(glm::ivec2 cell) const { return IsInside(cell) && _roomy[IndexOf(cell)]; }

    /// The indices of some squares, in their order.
    using Squares = std::vector<int>;

    /// The squares that he can stand on with some of him over the shape.
    Squares Over(const Shape& shape) const
    {
        Squares over;
        const Rect footprint = shape.Footprint();
        const glm::ivec2 first = glm::max(CellOf(footprint.Min - BODY_RADIUS), glm::ivec2(0));
        const glm::ivec2 last = glm::min(CellOf(footprint.Max() + BODY_RADIUS), _size - 1);
        for (int z = first.y; z <= last.y; ++z)
        {
            for (int x = first.x; x <= last.x; ++x)
            {
                if (IsWalkable({x, z}) && shape.ClearanceOf(CenterOf({x, z})).Distance < BODY_RADIUS)
                    over.push_back(IndexOf({x, z}));
            }
        }
        return over;
    }

    /// For each set of goals, the squares of a shortest walk from any of the starts to any of its squares, with a toll
    /// on the squares where he would brush past something; empty if he cannot get there. One search serves them all:
    /// it settles the same squares in the same order as a search for each alone, which stops at its first goal.
    std::vector<std::vector<glm::ivec2>> Cells(const Squares& starts, const std::vector<Squares>& goals) const
    {
        std::vector<float> cost(_roomy.size(), INFINITY);
        std::vector<int> previous(_roomy.size(), -1);
        // A cost, which is never negative, and a square in one number: in the order of the pair of them, for the bits
        // of such a float rise with it, and cheaper to compare.
        const auto entry = [](float at, int index) {
            return std::uint64_t{std::bit_cast<std::uint32_t>(at)} << 32 | static_cast<std::uint32_t>(index);
        };
        std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open;
        for (const int index : starts)
        {
            cost[index] = 0;
            open.push(entry(0, index));
        }
        std::vector<std::vector<glm::ivec2>> walks(goals.size());
        std::size_t unreached = goals.size();
        const auto walkTo = [&](int reached) {
            std::vector<glm::ivec2> cells;
            for (int index = reached; index >= 0; index = previous[index])
                cells.push_back({index % _size.x, index / _size.x});
            std::ranges::reverse(cells);
            return cells;
        };
        std::vector<bool> isReached(goals.size(), false);
        std::vector<bool> isGoal(_roomy.size(), false);
        for (const Squares& goal : goals)
        {
            for (const int index : goal)
                isGoal[index] = true;
        }
        // The length of each step, with and without the toll.
        std::array<std::array<float, 2>, MOVES.size()> lengths{};
        std::array<int, MOVES.size()> offsets{};
        for (std::size_t move = 0; move < MOVES.size(); ++move)
        {
            const float length = MOVES[move].x != 0 && MOVES[move].y != 0 ? DIAGONAL : 1.0f;
            lengths[move] = {length * WalkableGrid::CELL_SIZE * BRUSH_TOLL, length * WalkableGrid::CELL_SIZE * 1.0f};
            offsets[move] = IndexOf(MOVES[move]);
        }
        while (!open.empty() && unreached > 0)
        {
            const float at = std::bit_cast<float>(static_cast<std::uint32_t>(open.top() >> 32));
            const int index = static_cast<int>(open.top() & 0xffffffffU);
            open.pop();
            if (at > cost[index])
                continue;
            if (isGoal[index])
            {
                for (std::size_t goal = 0; goal < goals.size(); ++goal)
                {
                    if (!isReached[goal] && std::ranges::binary_search(goals[goal], index))
                    {
                        isReached[goal] = true;
                        walks[goal] = walkTo(index);
                        --unreached;
                    }
                }
                if (unreached == 0)
                    break;
            }
            const unsigned moves = _moves[index];
            for (std::size_t move = 0; move < MOVES.size(); ++move)
            {
                if ((moves & (1U << move)) == 0)
                    continue;
                const int next = index + offsets[move];
                const float step = at + lengths[move][_roomy[next] ? 1 : 0];
                if (step < cost[next])
                {
                    cost[next] = step;
                    previous[next] = index;
                    open.push(entry(step, next));
                }
            }
        }
        return walks;
    }

    template <class Mask>
    bool InSight(Vec2 from, Vec2 to, const Mask& mask) const
    {
        const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / (WalkableGrid::CELL_SIZE / 2)));
        for (int step = 1; step < steps; ++step)
        {
            if (!mask(CellOf(glm::mix(from, to, float(step) / float(steps)))))
                return false;
        }
        return true;
    }

    /// A walk pulled straight: from each turn he heads for the farthest square of the walk that he can go to directly.
    template <class Mask>
    std::vector<Vec2> Taut(const std::vector<glm::ivec2>& cells, const Mask& mask) const
    {
        std::vector<Vec2> way;
        if (cells.empty())
            return way;
        way.push_back(CenterOf(cells.front()));
        std::size_t turn = 0;
        while (turn + 1 < cells.size())
        {
            std::size_t next = turn + 1;
            while (next + 1 < cells.size() && InSight(CenterOf(cells[turn]), CenterOf(cells[next + 1]), mask))
                ++next;
            way.push_back(CenterOf(cells[next]));
            turn = next;
        }
        return way;
    }

    WalkableGrid _grid;
    glm::ivec2 _size;

    std::vector<std::uint8_t> _walkable;

    /// The squares from which the officer's body is at least the room away from everything.
    std::vector<std::uint8_t> _roomy;

    /// For each square, which of the moves lead to a square that he can step to.
    std::vector<std::uint8_t> _moves;
};

std::string Where(Vec2 point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

/// A zone that acts as soon as any of him stands there, which nobody should meet on his way elsewhere.
struct Trap
{
    const BasePointView* Station;
    Shape Outline;
    std::string_view What;

    /// It takes money, and only until its station is bought.
    bool IsForSale = false;

    /// It opens a window, and is no part of any station's work: it lies on none of their ways, its own station's
    /// either.
    bool IsAside = false;
};

/// The zones of what is for sale, on which the officer pays; those of the generators, which fill his hands; those of
/// the bins, which empty them; and the hiring points and the spots where a register's briefcase lands, which open a
/// window.
std::vector<Trap> Traps(const CheckedLevel& level)
{
    std::vector<Trap> traps;
    for (const UpgradePolicePointView* hiring : level.All<UpgradePolicePointView>())
    {
        if (const Collider* trigger = TriggerOf(hiring->Object()))
            traps.push_back({hiring, trigger->WorldShape(), "hiring point", false, true});
    }
    for (const CashRegisterPoint* desk : level.All<CashRegisterPoint>())
    {
        const Vec3 spot = desk->RewardCasePoint().Position();
        traps.push_back(
            {desk, Shape{.Center = spot, .HalfSize = Vec3(0), .Radius = CASE_RADIUS}, "briefcase's spot", false, true});
    }
    for (const PayingPoint* station : level.All<PayingPoint>())
    {
        if (station->PointId <= 0)
            continue;
        if (const Collider* trigger = TriggerOf(station->PayZone()))
            traps.push_back({station, trigger->WorldShape(), "buy zone", true});
    }
    for (const BaseGeneratorView* generator : level.All<BaseGeneratorView>())
    {
        if (const Collider* trigger = TriggerOf(generator->CollectZone().Object()))
            traps.push_back({generator, trigger->WorldShape(), "generator's zone"});
    }
    for (const TrashPointView* bin : level.All<TrashPointView>())
    {
        if (const Collider* trigger = TriggerOf(bin->InputZone().Object()))
            traps.push_back({bin, trigger->WorldShape(), "bin's zone"});
    }
    return traps;
}

/// Whether the zone is no trap on this way: it is an end's own, or, for sale, one of an end's rooms and so bought
/// before he can walk this way.
bool IsHarmless(const Areas& areas, const Trap& trap, const End& end)
{
    if (trap.IsAside)
        return false;
    if (trap.Station == end.Station || IsWithin(*end.Zone, trap.Station->Object()))
        return true;
    return trap.IsForSale && (areas.Of(*end.Zone) == trap.Station || end.Station->RoomExpandPoint() == trap.Station);
}

/// How far apart two convex shapes are on the floor: 0 where they touch or overlap.
float Apart(const Shape& first, const Shape& second)
{
    // Each in turn gives its point nearest to the other's: for convex shapes this closes in on the gap between them.
    Vec2 onFirst = ToPlan(first.Center);
    Vec2 onSecond = ToPlan(second.Center);
    for (int round = 0; round < 32; ++round)
    {
        const Clearance toSecond = second.ClearanceOf(onFirst);
        if (toSecond.Distance <= 0)
            return 0;
        onSecond = onFirst - toSecond.Outward * toSecond.Distance;
        const Clearance toFirst = first.ClearanceOf(onSecond);
        if (toFirst.Distance <= 0)
            return 0;
        onFirst = onSecond - toFirst.Outward * toFirst.Distance;
    }
    return glm::distance(onFirst, onSecond);
}

/// A zone that fills or empties his hands as soon as any of him stands there lies a body's width from the zones of the
/// other stations of its room, so that he never sets it off while he stands in one of theirs.
void CheckTrapsApart(const CheckedLevel& level, const Areas& areas, std::span<const Trap> traps)
{
    for (const InteractiveView* view : level.All<InteractiveView>())
    {
        const Collider* trigger = TriggerOf(view->Object());
        const BasePointView* station = view->Object().GetComponentInParent<BasePointView>();
        if (!trigger || !station)
            continue;
        const NewAreaPoint* area = areas.Of(station->Object());
        for (const Trap& trap : traps)
        {
            if (trap.IsForSale || trap.IsAside || trap.Station == station ||
                IsWithin(station->Object(), trap.Station->Object()) ||
                IsWithin(trap.Station->Object(), station->Object()) || areas.Of(trap.Station->Object()) != area)
                continue;
            if (Apart(trap.Outline, trigger->WorldShape()) < 2 * BODY_RADIUS)
                level.Fail(*trap.Station, fmt::format("the {} lies within a body's width, {:.2f}, of {}: standing in "
                                                      "one sets off the other",
                                                      trap.What, 2 * BODY_RADIUS, view->Object().Path()));
        }
    }
}

/// The officer can walk the way between two stations that work together, and meets no trap on it.
void CheckWay(const CheckedLevel& level, const Areas& areas, std::span<const Trap> traps, const End& from,
              const End& to, const std::vector<Vec2>& way)
{
    if (way.empty())
        level.Fail(*to.Station, fmt::format("the officer cannot walk from {} to {}, which work together",
                                            from.Zone->Path(), to.Zone->Path()));
    for (const Trap& trap : traps)
    {
        if (IsHarmless(areas, trap, from) || IsHarmless(areas, trap, to))
            continue;
        // No point of a leg that keeps clear of the zone's outline grown by a body comes near it.
        const Rect footprint = trap.Outline.Footprint();
        const Vec2 near = footprint.Min - 2 * BODY_RADIUS;
        const Vec2 far = footprint.Max() + 2 * BODY_RADIUS;
        for (std::size_t leg = 0; leg + 1 < way.size(); ++leg)
        {
            if (glm::any(glm::lessThan(glm::max(way[leg], way[leg + 1]), near)) ||
                glm::any(glm::greaterThan(glm::min(way[leg], way[leg + 1]), far)))
                continue;
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(way[leg], way[leg + 1]) / SAMPLE)));
            for (int step = 0; step <= steps; ++step)
            {
                const Vec2 point = glm::mix(way[leg], way[leg + 1], float(step) / float(steps));
                if (trap.Outline.ClearanceOf(point).Distance < BODY_RADIUS)
                    level.Fail(*trap.Station, fmt::format("the {} lies on the way from {} to {}, which work together, "
                                                          "at {}",
                                                          trap.What, from.Zone->Path(), to.Zone->Path(), Where(point)));
            }
        }
    }
}

} // namespace

void CheckWays(const CheckedLevel& level)
{
    const std::vector<Shape> ground = Ground(level);
    const Areas areas(level);
    const std::vector<Trap> traps = Traps(level);
    CheckTrapsApart(level, areas, traps);
    const Walks walks(ground, ToPlan(level.View.PlayerSpawnPoint()->Position()));

    const std::vector<Pair> pairs = WorkingPairs(level);
    std::map<std::size_t, std::vector<Vec2>> ways;
    for (std::size_t i = 0; i < pairs.size(); ++i)
    {
        const auto& [from, to] = pairs[i];
        const Collider* start = TriggerOf(*from.Zone);
        const Collider* goal = TriggerOf(*to.Zone);
        if (!start || !goal)
            level.Fail(*from.Station, fmt::format("{} and {} need trigger zones", from.Zone->Path(), to.Zone->Path()));
        if (!ways.contains(i))
        {
            // The ways from one zone are found together, this one and those of the pairs still to come.
            std::vector<std::size_t> found{i};
            std::vector<Shape> goals{goal->WorldShape()};
            for (std::size_t later = i + 1; later < pairs.size(); ++later)
            {
                const Collider* other = TriggerOf(*pairs[later].To.Zone);
                if (TriggerOf(*pairs[later].From.Zone) == start && other)
                {
                    found.push_back(later);
                    goals.push_back(other->WorldShape());
                }
            }
            std::vector<std::vector<Vec2>> walked = walks.Between(start->WorldShape(), goals);
            for (std::size_t k = 0; k < found.size(); ++k)
                ways[found[k]] = std::move(walked[k]);
        }
        CheckWay(level, areas, traps, from, to, ways[i]);
    }
}

} // namespace cellblock
