#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cellblock
{

/// The small squares of the floor that a walker's centre can get to: what a navigation mesh is built from.
class WalkableGrid
{
public:
    static constexpr float CELL_SIZE = 0.05f;

    /// Solids that hang higher than this are walked under.
    static constexpr float WALKER_HEIGHT = 0.45f;

    /// The floors among the solids, less `clearance` around all others, and only as far as they lie `within` the area
    /// if one is given. Of the parts that this leaves, it keeps the one that comes nearest to `origin`, or else the
    /// largest. Throws if there is no floor, or far too much.
    WalkableGrid(std::span<const Shape> solids, float clearance, const std::optional<Vec3>& origin = {},
                 const std::optional<Rect>& within = {});

    const Rect& Bounds() const { return _bounds; }
    glm::ivec2 Size() const { return _size; }
    bool IsWalkable(glm::ivec2 cell) const { return _parts[IndexOf(cell)] == _keptPart; }

    /// 32 hexadecimal digits that tell where the grid lies and which of its squares can be walked: all that a mesh is
    /// built from.
    std::string Fingerprint() const;

private:
    static constexpr int BLOCKED = -1;
    static constexpr int UNSORTED = 0;

    std::size_t IndexOf(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }
    Vec2 CenterOf(glm::ivec2 cell) const { return _bounds.Min + (Vec2(cell) + 0.5f) * CELL_SIZE; }
    void Measure(std::span<const Shape> solids, const std::optional<Rect>& within);
    void Paint(const Shape& shape, float margin, int part);
    void KeepOnePart(const std::optional<Vec3>& origin);
    std::vector<glm::ivec2> Flood(glm::ivec2 start, int part);

    Rect _bounds;
    glm::ivec2 _size{0};

    /// For each cell the connected part it belongs to, counted from 1.
    std::vector<int> _parts;
    int _keptPart = 1;
};

} // namespace cellblock
