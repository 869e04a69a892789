#include "game/composition/check/CheckedLevel.h"
#include "game/composition/check/PocketRules.h"

#include "engine/base/FloodRuns.h"
#include "engine/graphics/DrawnShapes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelView.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/areas/NewAreaView.h"
#include "game/stations/base/DoorView.h"
#include "game/stations/cells/BasePrisonCell.h"

#include "game/units/player/PlayerView.h"
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace cellblock
{

namespace
{

/// What reaches lower than the officer's height may stop him, and what stands higher than his knee he cannot step over.
constexpr float HEIGHT = PlayerView::HEIGHT;
constexpr float KNEE = PlayerView::KNEE_HEIGHT;
constexpr float BODY_RADIUS = 0.12f;

/// How far a collider may reach beyond what is drawn, and the officer's body into what is drawn solid.
constexpr float TOLERANCE = 0.03f;

/// A gap between two solids is shut to the eye below the first, and walked through with room from the second.
constexpr float SHUT = 0.05f;
constexpr float ROOMY = 0.4f;

/// Spacing of the points at which shapes and the floor are tried.
constexpr float STEP = 0.02f;

std::string Where(Vec2 point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

/// The level as the player meets it at one time: purchases that swap scenery (a room for its roof) are made in the
/// order in which the ranks open them, and each stage has one more made.
struct Stage
{
    std::string Name;
    std::map<const SceneObject*, bool> Shown;
};

struct Swap
{
    const BasePointView* Station;
    std::vector<std::pair<const SceneObject*, bool>> OnceBought;
};

std::vector<Stage> StagesOf(const CheckedLevel& level)
{
    std::vector<Swap> swaps;
    for (const BasePointView* station : level.All<BasePointView>())
    {
        if (const auto* area = dynamic_cast<const NewAreaPoint*>(station))
            swaps.push_back({station, {{area->Room(), true}, {area->Roof(), false}}});
        else if (const auto* view = dynamic_cast<const NewAreaView*>(station))
            swaps.push_back({station, {{view->Body(), true}, {view->PreBuy(), false}}});
    }
    std::ranges::stable_sort(swaps, {}, [](const Swap& swap) { return swap.Station->OpenPlayerLevel(); });

    std::vector<Stage> stages;
    for (std::size_t bought = 0; bought <= swaps.size(); ++bought)
    {
        Stage stage{bought == 0 ? "before anything is bought"
                                : fmt::format("once {} is bought", swaps[bought - 1].Station->Object().Path()),
                    {}};
        for (std::size_t index = 0; index < swaps.size(); ++index)
        {
            for (const auto& [object, shown] : swaps[index].OnceBought)
            {
                if (object)
                    stage.Shown[object] = index < bought ? shown : !shown;
            }
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

bool IsShown(const CheckedLevel& level, const Stage& stage, const SceneObject& object)
{
    if (&object == &level.Root())
        return true;
    const auto swapped = stage.Shown.find(&object);
    const bool self = swapped == stage.Shown.end() ? object.IsActiveSelf() : swapped->second;
    return self && IsShown(level, stage, *object.Parent());
}

/// Shapes by the squares of the floor plan that their footprints touch, to ask only the near ones.
class ShapeGrid
{
public:
    explicit ShapeGrid(std::vector<Shape> shapes) : _shapes(std::move(shapes))
    {
        glm::ivec2 first(std::numeric_limits<int>::max());
        glm::ivec2 last(std::numeric_limits<int>::min());
        for (const Shape& shape : _shapes)
        {
            const Rect footprint = shape.Footprint();
            first = glm::min(first, Square(footprint.Min));
            last = glm::max(last, Square(footprint.Max()));
        }
        if (_shapes.empty())
            return;
        _first = first;
        _size = last - first + 1;
        _squares.resize(static_cast<std::size_t>(_size.x) * _size.y);
        for (std::size_t index = 0; index < _shapes.size(); ++index)
        {
            const Rect footprint = _shapes[index].Footprint();
            const glm::ivec2 min = Square(footprint.Min);
            const glm::ivec2 max = Square(footprint.Max());
            for (int x = min.x; x <= max.x; ++x)
            {
                for (int z = min.y; z <= max.y; ++z)
                    _squares[IndexOf({x, z})].push_back(index);
            }
        }
    }

    /// Visits the shapes that may come within half a square of the point, perhaps some more than once.
    template <class Visit>
    void VisitNear(Vec2 point, Visit visit) const
    {
        FindNear(point, [&](std::size_t index) {
            visit(index);
            return false;
        });
    }

    /// Whether any shape comes within the distance of the point.
    bool Reaches(Vec2 point, float distance) const
    {
        // The points asked about come one after another over an outline, so the shape that reached the last one most
        // often reaches this one too; it is one of the near ones if it does.
        if (_lastReaching < _shapes.size() && _shapes[_lastReaching].ClearanceOf(point).Distance <= distance)
            return true;
        return FindNear(point, [&](std::size_t index) {
            if (_shapes[index].ClearanceOf(point).Distance > distance)
                return false;
            _lastReaching = index;
            return true;
        });
    }

    /// How far the point is from the nearest shape; beyond half a square, perhaps only that it is far.
    float ClearanceOf(Vec2 point) const
    {
        float nearest = INFINITY;
        VisitNear(point,
                  [&](std::size_t index) { nearest = std::min(nearest, _shapes[index].ClearanceOf(point).Distance); });
        return nearest;
    }

private:
    static constexpr float SQUARE = 0.5f;

    /// Whether any of the shapes that may come within half a square of the point is found, asking no more after it.
    template <class Find>
    bool FindNear(Vec2 point, Find find) const
    {
        const glm::ivec2 centre = Square(point);
        for (int dx = -1; dx <= 1; ++dx)
        {
            for (int dz = -1; dz <= 1; ++dz)
            {
                const glm::ivec2 square = centre + glm::ivec2(dx, dz);
                if (glm::any(glm::lessThan(square, _first)) || glm::any(glm::greaterThanEqual(square, _first + _size)))
                    continue;
                for (const std::size_t index : _squares[IndexOf(square)])
                {
                    if (find(index))
                        return true;
                }
            }
        }
        return false;
    }

    static glm::ivec2 Square(Vec2 point)
    {
        return {static_cast<int>(std::floor(point.x / SQUARE)), static_cast<int>(std::floor(point.y / SQUARE))};
    }

    std::size_t IndexOf(glm::ivec2 square) const
    {
        return static_cast<std::size_t>(square.y - _first.y) * _size.x + (square.x - _first.x);
    }

    std::vector<Shape> _shapes;
    glm::ivec2 _first{0};
    glm::ivec2 _size{0};
    std::vector<std::vector<std::size_t>> _squares;
    mutable std::size_t _lastReaching = std::numeric_limits<std::size_t>::max();
};

/// Points of the floor plan at the spacing, over a shape's outline grown by a margin (shrunk, when it is negative),
/// each given as the point and as its steps from the origin.
template <class Visit>
void ForStepsOver(const Shape& shape, float margin, Visit visit)
{
    const Rect footprint = shape.Footprint();
    const Vec2 first = glm::floor((footprint.Min - std::max(margin, 0.0f)) / STEP);
    const Vec2 last = glm::ceil((footprint.Max() + std::max(margin, 0.0f)) / STEP);
    for (float i = first.x; i <= last.x; ++i)
    {
        for (float j = first.y; j <= last.y; ++j)
        {
            const Vec2 point = Vec2(i, j) * STEP;
            const Clearance clearance = shape.ClearanceOf(point);
            if (clearance.Distance <= margin)
                visit(point, glm::ivec2(i, j), clearance);
        }
    }
}

template <class Visit>
void ForPointsOver(const Shape& shape, float margin, Visit visit)
{
    ForStepsOver(shape, margin, [&](Vec2 point, glm::ivec2, const Clearance& clearance) { visit(point, clearance); });
}

/// Where the officer's body can go: the floor less the solids, as far as he can walk from where he starts.
class FloorPlan
{
public:
    /// The centres that a solid keeps his body off.
    using Blocked = std::vector<std::size_t>;

    /// The floor alone, before anything stops him.
    explicit FloorPlan(const std::vector<Shape>& floors)
    {
        Vec2 min(INFINITY);
        Vec2 max(-INFINITY);
        for (const Shape& floor : floors)
        {
            min = glm::min(min, floor.Footprint().Min);
            max = glm::max(max, floor.Footprint().Max());
        }
        _origin = glm::floor(min / STEP);
        _size = glm::ivec2(glm::ceil(max / STEP) - _origin) + 1;
        _centres.assign(static_cast<std::size_t>(std::max(_size.x * _size.y, 0)), BLOCKED);

        for (const Shape& floor : floors)
        {
            Paint(floor, STEP / 4, [this](std::size_t index) { _centres[index] = FREE; });
        }
    }

    Blocked BlockedBy(const Shape& solid) const
    {
        Blocked blocked;
        Paint(solid, BODY_RADIUS, [&blocked](std::size_t index) { blocked.push_back(index); });
        return blocked;
    }

    /// The floor less the solids, and where he goes on it from where he starts.
    FloorPlan(const FloorPlan& floor, const std::vector<const Blocked*>& solids, Vec2 start) : FloorPlan(floor)
    {
        for (const Blocked* blocked : solids)
        {
            for (const std::size_t index : *blocked)
                _centres[index] = BLOCKED;
        }
        Flood(start);
    }

    /// How near the officer's body comes to the point: negative under him, and beyond the tolerance perhaps only that
    /// it is far.
    float ReachOf(Vec2 point) const
    {
        const glm::ivec2 cell = CellAt(point);
        if (!Inside(cell))
            return INFINITY;
        if (_centres[IndexOf(cell)] == REACHED)
            return -BODY_RADIUS;
        // The nearest centre that he goes to, if any lies near enough to count.
        const Round& round = Round::Get();
        bool isNear = false;
        for (int dy = -round.Span; dy <= round.Span && !isNear; ++dy)
        {
            const int across = round.Across[dy + round.Span];
            isNear = across >= 0 && HasReachedIn(cell + glm::ivec2(-across, dy), cell + glm::ivec2(across + 1, dy + 1));
        }
        if (!isNear)
            return INFINITY;
        for (const Round::Offset& offset : round.Offsets)
        {
            const glm::ivec2 other = cell + offset.Cell;
            if (Inside(other) && _centres[IndexOf(other)] == REACHED)
                return offset.Distance;
        }
        return INFINITY;
    }

    /// Whether the centre of his body gets to the point.
    bool Reaches(Vec2 point) const
    {
        const glm::ivec2 cell = CellAt(point);
        return Inside(cell) && _centres[IndexOf(cell)] == REACHED;
    }

    /// Whether his body may come over a point of the area; where it says so, ReachOf tells.
    bool ReachesInto(const Rect& area) const
    {
        const int under = Round::Get().UnderBody;
        return HasReachedIn(CellAt(area.Min) - under, CellAt(area.Max()) + 1 + under);
    }

private:
    static constexpr std::uint8_t BLOCKED = 0;
    static constexpr std::uint8_t FREE = 1;
    static constexpr std::uint8_t REACHED = 2;

    /// The offsets from a centre within his body and the tolerance beyond it, nearest first.
    struct Round
    {
        struct Offset
        {
            glm::ivec2 Cell;
            float Distance;
        };

        /// How far, in centres along either axis, the offsets and those under his body reach.
        int Span = 0;
        int UnderBody = 0;
        std::vector<Offset> Offsets;

        /// For each row of offsets from the lowest, how far they reach to either side; -1 for none.
        std::vector<int> Across;

        static const Round& Get()
        {
            static const Round round;
            return round;
        }

    private:
        Round() : Span(static_cast<int>(std::ceil((BODY_RADIUS + TOLERANCE) / STEP)))
        {
            Across.assign(2 * Span + 1, -1);
            for (int dy = -Span; dy <= Span; ++dy)
            {
                for (int dx = -Span; dx <= Span; ++dx)
                {
                    const float distance = std::hypot(float(dx), float(dy)) * STEP - BODY_RADIUS;
                    if ((dx != 0 || dy != 0) && distance <= TOLERANCE)
                    {
                        Offsets.push_back({{dx, dy}, distance});
                        Across[dy + Span] = std::max(Across[dy + Span], std::abs(dx));
                    }
                    if (distance < 0)
                        UnderBody = std::max({UnderBody, std::abs(dx), std::abs(dy)});
                }
            }
            std::ranges::stable_sort(Offsets, {}, &Offset::Distance);
        }
    };

    glm::ivec2 CellAt(Vec2 point) const { return glm::ivec2(glm::round(point / STEP - _origin)); }
    bool Inside(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    std::size_t IndexOf(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }

    template <class Visit>
    void Paint(const Shape& shape, float margin, Visit visit) const
    {
        // A point's centre is the one as many steps from the plan's origin.
        ForStepsOver(shape, margin - STEP / 2, [&](Vec2, glm::ivec2 steps, const Clearance& clearance) {
            const glm::ivec2 cell = steps - glm::ivec2(_origin);
            if (clearance.Distance < margin && Inside(cell))
                visit(IndexOf(cell));
        });
    }

    /// Marks the free centres that he can go to from his start, and keeps the runs of them in each row.
    void Flood(Vec2 start)
    {
        _runs.assign(static_cast<std::size_t>(std::max(_size.y, 0)), {});
        // He starts on a free spot, which may lie a step off the grid's.
        const glm::ivec2 first = CellAt(start);
        for (int dx = -1; dx <= 1; ++dx)
        {
            for (int dy = -1; dy <= 1; ++dy)
            {
                const glm::ivec2 cell = first + glm::ivec2(dx, dy);
                if (Inside(cell) && _centres[IndexOf(cell)] == FREE)
                {
                    FloodRuns(_centres, _size, cell, FREE, REACHED,
                              [this](int y, int from, int to) { _runs[y].push_back({from, to}); });
                    for (std::vector<Run>& row : _runs)
                        std::ranges::sort(row, {}, &Run::First);
                    return;
                }
            }
        }
    }

    /// Whether he goes to any centre from the first corner up to the last, which is not included.
    bool HasReachedIn(glm::ivec2 first, glm::ivec2 last) const
    {
        first = glm::clamp(first, glm::ivec2(0), _size);
        last = glm::clamp(last, glm::ivec2(0), _size);
        for (int y = first.y; y < last.y; ++y)
        {
            // The runs of a row do not overlap, so they end in the order in which they begin.
            const std::vector<Run>& row = _runs[y];
            const auto run = std::ranges::lower_bound(row, first.x, {}, &Run::Last);
            if (run != row.end() && run->First < last.x)
                return true;
        }
        return false;
    }

    /// Centres from the first to the last of a row.
    struct Run
    {
        int First;
        int Last;
    };

    Vec2 _origin{0};
    glm::ivec2 _size{0};
    std::vector<std::uint8_t> _centres;

    /// For each row, the runs of centres that he goes to, from west to east.
    std::vector<std::vector<Run>> _runs;
};

struct Solid
{
    const Collider* Body;
    Shape Outline;
};

struct DrawnSolid
{
    const MeshRenderer* Renderer;
    Shape Outline;
};

/// A gap that looks open where it lies between two solids; whether it stops the officer depends on the stage.
struct Gap
{
    const Collider* Other;
    float Width;
    Vec2 Middle;
};

/// What is the same at every stage, worked out once: the outlines of what may stop the officer and of what is drawn,
/// the floor plan of the floors and the centres that each solid blocks on it, and the gaps between solids.
class StillLevel
{
public:
    explicit StillLevel(const CheckedLevel& level)
    {
        std::set<const Collider*> bars;
        for (const BasePrisonCell* cell : level.All<BasePrisonCell>())
            bars.insert(cell->BlockColliders().begin(), cell->BlockColliders().end());

        for (const Collider* collider : level.All<Collider>())
        {
            if (!collider->BlocksBodies() || !(collider->IsEnabled() || bars.contains(collider)))
                continue;
            const Shape outline = collider->WorldShape();
            if (outline.IsFloor())
                Floors.push_back({collider, outline});
            else if (outline.ObstructsUpTo(HEIGHT))
                Solids.push_back({collider, outline});
        }

        PartBounds known;
        for (const MeshRenderer* renderer : level.All<MeshRenderer>())
        {
            if (!renderer->IsEnabled() || dynamic_cast<const SkinnedMeshRenderer*>(renderer))
                continue;
            Drawn.emplace_back(renderer, DrawnShapes(*renderer, &known));
            if (!renderer->Still && renderer->Object().GetComponentInParent<DoorView>())
                Opening.insert(renderer);
        }
    }

    /// In the order of the hierarchy, whether they are shown or not.
    std::vector<Solid> Floors;
    std::vector<Solid> Solids;
    std::vector<std::pair<const MeshRenderer*, std::vector<Shape>>> Drawn;

    /// A door's leaves, which open before whoever comes: they are drawn, and not solid.
    std::set<const MeshRenderer*> Opening;

    const FloorPlan& FloorOf(const std::vector<Shape>& floors)
    {
        if (!_floor || _floor->first != floors)
        {
            _floor.emplace(floors, FloorPlan(floors));
            _blocked.clear();
        }
        return _floor->second;
    }

    /// On the plan of the floors last asked for.
    const FloorPlan::Blocked& BlockedBy(const Solid& solid)
    {
        auto [blocked, isNew] = _blocked.try_emplace(solid.Body);
        if (isNew)
            blocked->second = _floor->second.BlockedBy(solid.Outline);
        return blocked->second;
    }

    /// Where the solid faces another across a gap that is neither shut nor wide, in the order in which they are found
    /// along its outline.
    const std::vector<Gap>& GapsOf(const Solid& solid)
    {
        if (!_outlines)
        {
            std::vector<Shape> outlines;
            for (const Solid& each : Solids)
                outlines.push_back(each.Outline);
            _outlines.emplace(std::move(outlines));
        }
        auto [gaps, isNew] = _gaps.try_emplace(solid.Body);
        if (isNew)
            gaps->second = FindGaps(solid);
        return gaps->second;
    }

private:
    std::vector<Gap> FindGaps(const Solid& solid) const
    {
        std::vector<Gap> gaps;
        ForPointsOver(solid.Outline, STEP, [&](Vec2 point, const Clearance& fromSolid) {
            if (fromSolid.Distance < 0)
                return;
            _outlines->VisitNear(point, [&](std::size_t near) {
                const Solid& other = Solids[near];
                // The parts of one thing are one solid.
                if (&other.Body->Object() == &solid.Body->Object())
                    return;
                const Clearance fromOther = other.Outline.ClearanceOf(point);
                const float gap = fromSolid.Distance + fromOther.Distance;
                if (fromOther.Distance < 0 || gap < SHUT || gap >= ROOMY ||
                    glm::dot(fromSolid.Outward, fromOther.Outward) > -0.95f)
                    return;
                gaps.push_back({other.Body, gap, point - fromOther.Outward * (gap / 2 - fromSolid.Distance)});
            });
        });
        return gaps;
    }

    std::optional<std::pair<std::vector<Shape>, FloorPlan>> _floor;
    std::map<const Collider*, FloorPlan::Blocked> _blocked;

    /// Those of all the solids.
    std::optional<ShapeGrid> _outlines;
    std::map<const Collider*, std::vector<Gap>> _gaps;
};

/// The level at one stage, with what the rules ask of it.
class StagedLevel
{
public:
    StagedLevel(const CheckedLevel& level, StillLevel& still, const Stage& stage)
        : Still(still), _level(level), _stage(stage)
    {
        std::vector<Shape> floors;
        for (const Solid& floor : still.Floors)
        {
            if (IsShown(level, stage, floor.Body->Object()))
                floors.push_back(floor.Outline);
        }
        const FloorPlan& floor = still.FloorOf(floors);

        std::vector<Shape> outlines;
        std::vector<const FloorPlan::Blocked*> blocked;
        for (const Solid& solid : still.Solids)
        {
            if (!IsShown(level, stage, solid.Body->Object()))
                continue;
            Solids.push_back(solid);
            outlines.push_back(solid.Outline);
            blocked.push_back(&still.BlockedBy(solid));
            _shown.insert(solid.Body);
        }
        _outlines.emplace(std::move(outlines));

        std::vector<Shape> drawing;
        for (const auto& [renderer, parts] : still.Drawn)
        {
            if (!IsShown(level, stage, renderer->Object()))
                continue;
            for (const Shape& part : parts)
            {
                if (part.ObstructsUpTo(HEIGHT))
                    drawing.push_back(part);
                if (part.Top() > KNEE && part.Bottom() < HEIGHT && !still.Opening.contains(renderer))
                    Tall.push_back({renderer, part});
            }
        }
        _drawing.emplace(std::move(drawing));

        _plan.emplace(floor, blocked, ToPlan(level.View.PlayerSpawnPoint()->Position()));
    }

    StillLevel& Still;
    std::vector<Solid> Solids;

    /// The parts of things drawn higher than the officer's knee.
    std::vector<DrawnSolid> Tall;

    bool Shows(const Collider& solid) const { return _shown.contains(&solid); }
    const ShapeGrid& Outlines() const { return *_outlines; }
    const ShapeGrid& Drawing() const { return *_drawing; }
    const FloorPlan& Plan() const { return *_plan; }

    /// Refuses the level, saying at which stage.
    void Fail(const Component& place, const std::string& problem) const
    {
        _level.Expect(false, place, fmt::format("{}, {}", problem, _stage.Name));
    }

private:
    const CheckedLevel& _level;
    const Stage& _stage;
    std::set<const Collider*> _shown;
    std::optional<ShapeGrid> _outlines;
    std::optional<ShapeGrid> _drawing;
    std::optional<FloorPlan> _plan;
};

void CheckDrawnColliders(const StagedLevel& level, std::set<const Collider*>& checked)
{
    for (const Solid& solid : level.Solids)
    {
        // A solid with an open side is the room that a station's drawn walls and bars close round, not a thing.
        if (!checked.insert(solid.Body).second || solid.Body->OpenSide())
            continue;
        ForPointsOver(solid.Outline, 0, [&](Vec2 point, const Clearance&) {
            if (!level.Drawing().Reaches(point, TOLERANCE))
                level.Fail(*solid.Body, fmt::format("the collider reaches beyond what is drawn, at {}", Where(point)));
        });
    }
}

void CheckSolidDrawing(const StagedLevel& level)
{
    const auto fail = [&](const DrawnSolid& part, Vec2 point) {
        level.Fail(*part.Renderer,
                   fmt::format("it is drawn solid, and the officer can walk into it at {}", Where(point)));
    };
    for (const DrawnSolid& part : level.Tall)
    {
        const Shape& outline = part.Outline;
        const Rect footprint = outline.Footprint();
        const float half = std::min(outline.HalfSize.x, outline.HalfSize.z) + outline.Radius;
        if (half >= TOLERANCE)
        {
            if (!level.Plan().ReachesInto({footprint.Min + TOLERANCE, footprint.Size - 2 * TOLERANCE}))
                continue;
            ForPointsOver(outline, -TOLERANCE, [&](Vec2 point, const Clearance&) {
                if (level.Plan().ReachOf(point) < 0)
                    fail(part, point);
            });
            continue;
        }
        // A part thinner than that, a post or a rope, has no point so far inside: his body must not come so far over
        // its middle.
        if (!level.Plan().ReachesInto({footprint.Min + half, footprint.Size - 2 * half}))
            continue;
        const Vec2 across{-outline.Right.y, outline.Right.x};
        const bool isAlong = outline.HalfSize.x >= outline.HalfSize.z;
        const Vec2 axis = isAlong ? outline.Right : across;
        const float length = isAlong ? outline.HalfSize.x : outline.HalfSize.z;
        for (float along = -length; along <= length + STEP / 2; along += STEP)
        {
            const Vec2 point = ToPlan(outline.Center) + axis * std::min(along, length);
            if (level.Plan().ReachOf(point) < -TOLERANCE)
                fail(part, point);
        }
    }
}

/// Where two solids face each other across a gap that the officer comes to and that no drawing covers, the gap is
/// either shut or wide.
void CheckGaps(const StagedLevel& level)
{
    for (const Solid& solid : level.Solids)
    {
        for (const Gap& gap : level.Still.GapsOf(solid))
        {
            if (!level.Shows(*gap.Other) || level.Plan().ReachOf(gap.Middle) > TOLERANCE ||
                level.Drawing().Reaches(gap.Middle, 0) ||
                level.Outlines().ClearanceOf(gap.Middle) < gap.Width / 2 - STEP)
                continue;
            level.Fail(*solid.Body, fmt::format("a gap of {:.2f} to {} at {} looks open and stops the officer: make it "
                                                "under {} or {} and more",
                                                gap.Width, gap.Other->Object().Path(), Where(gap.Middle), SHUT, ROOMY));
        }
    }
}

void CheckPockets(const StagedLevel& level, const PocketRule& pockets)
{
    pockets.Check({.Shows = [&](const Collider& solid) { return level.Shows(solid); },
                   .Reaches = [&](Vec2 point) { return level.Plan().Reaches(point); },
                   .Square = STEP,
                   .Draws = [&](Vec2 point) { return level.Drawing().Reaches(point, 0); },
                   .Fail = [&](const Component& place, const std::string& problem) { level.Fail(place, problem); }});
}

} // namespace

void CheckSolids(const CheckedLevel& level)
{
    StillLevel still(level);
    std::vector<PocketRule::Solid> solids;
    for (const Solid& solid : still.Solids)
        solids.push_back({solid.Body, solid.Outline});
    const PocketRule pockets(std::move(solids));
    std::set<const Collider*> checked;
    for (const Stage& stage : StagesOf(level))
    {
        const StagedLevel staged(level, still, stage);
        CheckDrawnColliders(staged, checked);
        CheckSolidDrawing(staged);
        CheckGaps(staged);
        CheckPockets(staged, pockets);
    }
}

} // namespace cellblock
