/*
 * Rasterises floors and obstacles into square cells and keeps one connected part of what is left.
 * The constructor measures the floor, paints floors as unsorted, paints obstacles over them as
 * blocked, and then numbers the connected parts by flooding. This order matters, because later
 * paint overwrites earlier paint and the flood starts from unsorted cells. All steps share one
 * array of part numbers, and a cell is walkable if its number is that of the kept part.
 */
#include "engine/navigation/WalkableGrid.h"

#include "engine/base/FloodRuns.h"
#include "engine/data/ContentHash.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr float MAX_SIDE = 100;

} // namespace

WalkableGrid::WalkableGrid(std::span<const Shape> solids, float clearance, const std::optional<Vec3>& origin,
                           const std::optional<Rect>& within)
{
    Measure(solids, within);
    _parts.assign(static_cast<std::size_t>(_size.x) * _size.y, BLOCKED);

    // The margin closes the seams between floors that only touch.
    for (const Shape& solid : solids)
    {
        // A margin of 0.0125 also takes in a cell whose centre lies exactly on the edge between
        // two floors.
        if (solid.IsFloor())
            Paint(solid, CELL_SIZE / 4, UNSORTED);
    }
    for (const Shape& solid : solids)
    {
        // At least half a cell, or a thin wall could slip between cell centres: with no clearance,
        // one 0.01 thick still blocks a band 0.06 wide, more than the 0.05 of a cell.
        if (solid.ObstructsUpTo(WALKER_HEIGHT))
            Paint(solid, std::max(clearance, CELL_SIZE / 2), BLOCKED);
    }
    KeepOnePart(origin);
}

std::string WalkableGrid::Fingerprint() const
{
    // Qualified, because inside this method the plain name means the method itself.
    cellblock::Fingerprint print;
    for (const float number : {_bounds.Min.x, _bounds.Min.y, _bounds.Size.x, _bounds.Size.y})
        print.Add(std::bit_cast<std::uint32_t>(number));
    print.Add(static_cast<std::uint64_t>(_size.x));
    print.Add(static_cast<std::uint64_t>(_size.y));
    std::string walkable(_parts.size(), '\0');
    // Part numbers are reduced to yes or no, so blocked cells and cells of dropped parts count
    // alike, just as they do for IsWalkable.
    std::ranges::transform(_parts, walkable.begin(), [this](int part) { return part == _keptPart ? '\1' : '\0'; });
    print.Add(walkable);
    return print.Hex();
}

void WalkableGrid::Measure(std::span<const Shape> solids, const std::optional<Rect>& within)
{
    // Starts inside out: without a floor the size stays negative and is refused below, as is an
    // area that misses the floor.
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Shape& solid : solids)
    {
        if (solid.IsFloor())
        {
            min = glm::min(min, solid.Footprint().Min);
            max = glm::max(max, solid.Footprint().Max());
        }
    }

    if (within)
    {
        min = glm::max(min, within->Min);
        max = glm::min(max, within->Max());
    }

    const Vec2 size = max - min;
    // Each negated, so that a size that is not a number fails too.
    if (!(size.x > 0) || !(size.y > 0))
        throw std::runtime_error("There is no floor to walk on: a solid collider whose top is at y = 0");
    // At 0.05 a cell, this limit allows about 2000 cells a side, or four million in all.
    if (size.x > MAX_SIDE || size.y > MAX_SIDE)
        throw std::runtime_error("The floor is too large for a navigation mesh");

    // Rounded up, so the bounds can reach past the floor by less than a cell: a width of 1.02
    // gives 21 cells, or 1.05.
    _size = glm::ceil(size / CELL_SIZE);
    _bounds = {min, Vec2(_size) * CELL_SIZE};
}

void WalkableGrid::Paint(const Shape& shape, float margin, int part)
{
    const auto cellAt = [this](Vec2 point) {
        // Clamped before the conversion to whole numbers, so a shape that juts out over the edge
        // still gives valid indices.
        return glm::ivec2(glm::clamp((point - _bounds.Min) / CELL_SIZE, Vec2(0), Vec2(_size - 1)));
    };
    const Vec2 min = shape.Footprint().Min - margin;
    const Vec2 max = shape.Footprint().Max() + margin;
    if (glm::any(glm::greaterThan(min, _bounds.Max())) || glm::any(glm::lessThan(max, _bounds.Min)))
        return;

    const glm::ivec2 first = cellAt(min);
    const glm::ivec2 last = cellAt(max);
    for (int y = first.y; y <= last.y; ++y)
    {
        for (int x = first.x; x <= last.x; ++x)
        {
            if (shape.ClearanceOf(CenterOf({x, y})).Distance < margin)
                _parts[IndexOf({x, y})] = part;
        }
    }
}

void WalkableGrid::KeepOnePart(const std::optional<Vec3>& origin)
{
    const auto meritOf = [&](const std::vector<glm::ivec2>& cells) {
        if (!origin)
            return static_cast<float>(cells.size());

        float nearest = INFINITY;
        for (const glm::ivec2& cell : cells)
            nearest = std::min(nearest, SqrLength(CenterOf(cell) - ToPlan(*origin)));
        // Negated so that the nearest part scores highest: 0.2 away gives -0.04, which beats -0.25
        // for 0.5 away.
        return -nearest;
    };

    float best = -INFINITY;
    int part = UNSORTED;
    for (int y = 0; y < _size.y; ++y)
    {
        for (int x = 0; x < _size.x; ++x)
        {
            if (_parts[IndexOf({x, y})] != UNSORTED)
                continue;

            // Flooding renumbers the cells, so the scan skips them later. On equal merit the part
            // met first stays. If there is no part at all, the kept number remains 1, which no
            // cell bears, and nothing is walkable.
            if (const float merit = meritOf(Flood({x, y}, ++part)); merit > best)
            {
                best = merit;
                _keptPart = part;
            }
        }
    }
}

std::vector<glm::ivec2> WalkableGrid::Flood(glm::ivec2 start, int part)
{
    std::vector<glm::ivec2> cells;
    FloodRuns(_parts, _size, start, UNSORTED, part, [&cells](int y, int first, int last) {
        for (int x = first; x <= last; ++x)
            cells.emplace_back(x, y);
    });
    return cells;
}

} // namespace cellblock
