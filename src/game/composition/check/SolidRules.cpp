#include "game/composition/check/CheckedLevel.h"

#include "engine/graphics/DrawnShapes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelView.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/areas/NewAreaView.h"
#include "game/stations/cells/BasePrisonCell.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace cellblock
{

namespace
{

/// The officer is 1.14 times a person, who is about 0.45 tall, with hips at 0.125: what reaches lower than his height
/// may stop him, and what stands higher than his knee he cannot step over.
constexpr float HEIGHT = 0.51f;
constexpr float KNEE = 0.07f;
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
        for (std::size_t index = 0; index < _shapes.size(); ++index)
        {
            const Rect footprint = _shapes[index].Footprint();
            const auto [minX, minZ] = Square(footprint.Min);
            const auto [maxX, maxZ] = Square(footprint.Max());
            for (int x = minX; x <= maxX; ++x)
            {
                for (int z = minZ; z <= maxZ; ++z)
                    _squares[{x, z}].push_back(index);
            }
        }
    }

    const Shape& operator[](std::size_t index) const { return _shapes[index]; }
    std::size_t Count() const { return _shapes.size(); }

    /// The shapes that may come within half a square of the point, perhaps some more than once.
    std::vector<std::size_t> Near(Vec2 point) const
    {
        std::vector<std::size_t> near;
        const auto [x, z] = Square(point);
        for (int dx = -1; dx <= 1; ++dx)
        {
            for (int dz = -1; dz <= 1; ++dz)
            {
                if (const auto found = _squares.find({x + dx, z + dz}); found != _squares.end())
                    near.insert(near.end(), found->second.begin(), found->second.end());
            }
        }
        return near;
    }

    /// How far the point is from the nearest shape; beyond half a square, perhaps only that it is far.
    float ClearanceOf(Vec2 point) const
    {
        float nearest = INFINITY;
        for (const std::size_t index : Near(point))
            nearest = std::min(nearest, _shapes[index].ClearanceOf(point).Distance);
        return nearest;
    }

private:
    static constexpr float SQUARE = 0.5f;

    static std::pair<int, int> Square(Vec2 point)
    {
        return {static_cast<int>(std::floor(point.x / SQUARE)), static_cast<int>(std::floor(point.y / SQUARE))};
    }

    std::vector<Shape> _shapes;
    std::map<std::pair<int, int>, std::vector<std::size_t>> _squares;
};

/// Points of the floor plan at the spacing, over a shape's outline grown by a margin (shrunk, when it is negative).
template <class Visit>
void ForPointsOver(const Shape& shape, float margin, Visit visit)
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
                visit(point, clearance);
        }
    }
}

/// Where the officer's body can go: the floor less the solids, as far as he can walk from where he starts.
class FloorPlan
{
public:
    FloorPlan(const std::vector<Shape>& floors, const ShapeGrid& solids, Vec2 start)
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
            Paint(floor, STEP / 4, FREE);
        for (std::size_t index = 0; index < solids.Count(); ++index)
            Paint(solids[index], BODY_RADIUS, BLOCKED);
        Flood(start);
        MeasureReach();
        SumUnderBody();
    }

    /// How near the officer's body comes to the point.
    float ReachOf(Vec2 point) const
    {
        const glm::ivec2 cell = CellAt(point);
        return Inside(cell) ? _reach[IndexOf(cell)] : INFINITY;
    }

    /// Whether his body comes over any point of the area.
    bool ReachesInto(const Rect& area) const
    {
        const glm::ivec2 first = glm::clamp(CellAt(area.Min), glm::ivec2(0), _size);
        const glm::ivec2 last = glm::clamp(CellAt(area.Max()) + 1, glm::ivec2(0), _size);
        if (first.x >= last.x || first.y >= last.y)
            return false;
        const auto sum = [this](glm::ivec2 corner) { return _underBody[corner.y * (_size.x + 1) + corner.x]; };
        return sum(last) - sum({first.x, last.y}) - sum({last.x, first.y}) + sum(first) > 0;
    }

private:
    static constexpr std::uint8_t BLOCKED = 0;
    static constexpr std::uint8_t FREE = 1;
    static constexpr std::uint8_t REACHED = 2;

    /// How far beyond his body the reach is measured.
    static constexpr float MEASURED = BODY_RADIUS + TOLERANCE;

    glm::ivec2 CellAt(Vec2 point) const { return glm::ivec2(glm::round(point / STEP - _origin)); }
    Vec2 CentreOf(glm::ivec2 cell) const { return (Vec2(cell) + _origin) * STEP; }
    bool Inside(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    std::size_t IndexOf(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }

    void Paint(const Shape& shape, float margin, std::uint8_t state)
    {
        ForPointsOver(shape, margin - STEP / 2, [&](Vec2 point, const Clearance& clearance) {
            const glm::ivec2 cell = CellAt(point);
            if (clearance.Distance < margin && Inside(cell))
                _centres[IndexOf(cell)] = state;
        });
    }

    void Flood(Vec2 start)
    {
        std::vector<glm::ivec2> cells;
        const auto reach = [&](glm::ivec2 cell) {
            if (Inside(cell) && _centres[IndexOf(cell)] == FREE)
            {
                _centres[IndexOf(cell)] = REACHED;
                cells.push_back(cell);
            }
        };
        // He starts on a free spot, which may lie a step off the grid's.
        const glm::ivec2 first = CellAt(start);
        for (int dx = -1; dx <= 1 && cells.empty(); ++dx)
        {
            for (int dy = -1; dy <= 1 && cells.empty(); ++dy)
                reach(first + glm::ivec2(dx, dy));
        }
        for (std::size_t i = 0; i < cells.size(); ++i)
        {
            const glm::ivec2 cell = cells[i];
            for (const glm::ivec2& next : {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)})
                reach(cell + next);
        }
    }

    /// From each centre on the edge of where he goes, the distance to the points round it.
    void MeasureReach()
    {
        _reach.assign(_centres.size(), INFINITY);
        const int span = static_cast<int>(std::ceil(MEASURED / STEP));
        for (int y = 0; y < _size.y; ++y)
        {
            for (int x = 0; x < _size.x; ++x)
            {
                const glm::ivec2 cell{x, y};
                if (_centres[IndexOf(cell)] != REACHED)
                    continue;
                _reach[IndexOf(cell)] = -BODY_RADIUS;
                if (!IsEdge(cell))
                    continue;
                for (int dy = -span; dy <= span; ++dy)
                {
                    for (int dx = -span; dx <= span; ++dx)
                    {
                        const glm::ivec2 other = cell + glm::ivec2(dx, dy);
                        const float distance = std::hypot(float(dx), float(dy)) * STEP - BODY_RADIUS;
                        if (Inside(other) && distance <= TOLERANCE)
                            _reach[IndexOf(other)] = std::min(_reach[IndexOf(other)], distance);
                    }
                }
            }
        }
    }

    /// Counts of the points under his body in each rectangle from the first corner, to tell at once whether he comes
    /// over any point of an area.
    void SumUnderBody()
    {
        const int across = _size.x + 1;
        _underBody.assign(static_cast<std::size_t>(across) * (_size.y + 1), 0);
        for (int y = 0; y < _size.y; ++y)
        {
            for (int x = 0; x < _size.x; ++x)
            {
                _underBody[(y + 1) * across + x + 1] = (_reach[IndexOf({x, y})] < 0 ? 1 : 0) +
                                                       _underBody[y * across + x + 1] +
                                                       _underBody[(y + 1) * across + x] - _underBody[y * across + x];
            }
        }
    }

    bool IsEdge(glm::ivec2 cell) const
    {
        for (const glm::ivec2& next : {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)})
        {
            if (!Inside(cell + next) || _centres[IndexOf(cell + next)] != REACHED)
                return true;
        }
        return false;
    }

    Vec2 _origin{0};
    glm::ivec2 _size{0};
    std::vector<std::uint8_t> _centres;

    /// How far beyond the officer's body each point lies, where that is less than the tolerance: negative under him.
    std::vector<float> _reach;
    std::vector<int> _underBody;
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

/// The level at one stage, with what the rules ask of it.
class StagedLevel
{
public:
    StagedLevel(const CheckedLevel& level, const Stage& stage) : _level(level), _stage(stage)
    {
        std::set<const Collider*> bars;
        for (const BasePrisonCell* cell : level.All<BasePrisonCell>())
            bars.insert(cell->BlockColliders().begin(), cell->BlockColliders().end());

        std::vector<Shape> floors;
        std::vector<Shape> outlines;
        for (const Collider* collider : level.All<Collider>())
        {
            if (!collider->BlocksBodies() || !(collider->IsEnabled() || bars.contains(collider)) ||
                !IsShown(level, stage, collider->Object()))
                continue;
            const Shape outline = collider->WorldShape();
            if (outline.IsFloor())
                floors.push_back(outline);
            else if (outline.ObstructsUpTo(HEIGHT))
            {
                Solids.push_back({collider, outline});
                outlines.push_back(outline);
            }
        }
        _outlines.emplace(std::move(outlines));

        std::vector<Shape> drawing;
        for (const MeshRenderer* renderer : level.All<MeshRenderer>())
        {
            if (!renderer->IsEnabled() || !IsShown(level, stage, renderer->Object()) ||
                dynamic_cast<const SkinnedMeshRenderer*>(renderer))
                continue;
            for (const Shape& part : DrawnShapes(*renderer))
            {
                if (part.ObstructsUpTo(HEIGHT))
                    drawing.push_back(part);
                if (part.Top() > KNEE && part.Bottom() < HEIGHT)
                    Tall.push_back({renderer, part});
            }
        }
        _drawing.emplace(std::move(drawing));

        _plan.emplace(floors, *_outlines, ToPlan(level.View.PlayerSpawnPoint()->Position()));
    }

    std::vector<Solid> Solids;

    /// The parts of things drawn higher than the officer's knee.
    std::vector<DrawnSolid> Tall;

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
            if (level.Drawing().ClearanceOf(point) > TOLERANCE)
                level.Fail(*solid.Body, fmt::format("the collider reaches beyond what is drawn, at {}", Where(point)));
        });
    }
}

void CheckSolidDrawing(const StagedLevel& level)
{
    for (const DrawnSolid& part : level.Tall)
    {
        const Rect footprint = part.Outline.Footprint();
        if (!level.Plan().ReachesInto({footprint.Min + TOLERANCE, footprint.Size - 2 * TOLERANCE}))
            continue;
        ForPointsOver(part.Outline, -TOLERANCE, [&](Vec2 point, const Clearance&) {
            if (level.Plan().ReachOf(point) < 0)
                level.Fail(*part.Renderer,
                           fmt::format("it is drawn solid, and the officer can walk into it at {}", Where(point)));
        });
    }
}

/// Where two solids face each other across a gap that the officer comes to and that no drawing covers, the gap is
/// either shut or wide.
void CheckGaps(const StagedLevel& level)
{
    const ShapeGrid& outlines = level.Outlines();
    for (std::size_t index = 0; index < outlines.Count(); ++index)
    {
        const Solid& solid = level.Solids[index];
        ForPointsOver(outlines[index], STEP, [&](Vec2 point, const Clearance& fromSolid) {
            if (fromSolid.Distance < 0)
                return;
            for (const std::size_t near : outlines.Near(point))
            {
                const Solid& other = level.Solids[near];
                // The parts of one thing are one solid.
                if (&other.Body->Object() == &solid.Body->Object())
                    continue;
                const Clearance fromOther = outlines[near].ClearanceOf(point);
                const float gap = fromSolid.Distance + fromOther.Distance;
                if (fromOther.Distance < 0 || gap < SHUT || gap >= ROOMY ||
                    glm::dot(fromSolid.Outward, fromOther.Outward) > -0.95f)
                    continue;
                const Vec2 middle = point - fromOther.Outward * (gap / 2 - fromSolid.Distance);
                if (outlines.ClearanceOf(middle) < gap / 2 - STEP || level.Drawing().ClearanceOf(middle) <= 0 ||
                    level.Plan().ReachOf(middle) > TOLERANCE)
                    continue;
                level.Fail(*solid.Body,
                           fmt::format("a gap of {:.2f} to {} at {} looks open and stops the officer: make it under "
                                       "{} or {} and more",
                                       gap, other.Body->Object().Path(), Where(middle), SHUT, ROOMY));
            }
        });
    }
}

} // namespace

void CheckSolids(const CheckedLevel& level)
{
    std::set<const Collider*> checked;
    for (const Stage& stage : StagesOf(level))
    {
        const StagedLevel staged(level, stage);
        CheckDrawnColliders(staged, checked);
        CheckSolidDrawing(staged);
        CheckGaps(staged);
    }
}

} // namespace cellblock
