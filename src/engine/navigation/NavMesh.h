#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <span>
#include <vector>

class dtNavMesh;      // NOLINT(readability-identifier-naming): the navigation library's name
class dtNavMeshQuery; // NOLINT(readability-identifier-naming): the navigation library's name
class dtQueryFilter;  // NOLINT(readability-identifier-naming): the navigation library's name

namespace cellblock
{

class WalkableGrid;

/// The floor that can be walked on, as one connected mesh at y = 0, and the paths over it.
class NavMesh
{
public:
    static constexpr int MAX_POLYGONS = 256;
    static constexpr int MAX_CORNERS = 64;

    using Polygon = unsigned;

    struct Place
    {
        Vec3 Point;
        Polygon On = 0;
    };

    /// The polygons that a path crosses, and where it ends: at its goal, or as near to it as it gets.
    struct Passage
    {
        std::span<const Polygon> Polygons;
        Vec3 End;
    };

    /// Throws if the grid has no floor to walk on.
    explicit NavMesh(const WalkableGrid& grid);

    /// A mesh baked before, from the bytes that `Bake` gave. Throws if they are no mesh.
    explicit NavMesh(std::span<const unsigned char> baked);
    ~NavMesh();

    /// The bytes of the mesh built from the grid, to be loaded again without building it.
    static std::vector<unsigned char> Bake(const WalkableGrid& grid);

    Place Nearest(Vec3 point) const;

    /// The corners of the path between the places nearest to two points, both included.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    /// Where one who sets out in a straight line from a place towards a point comes to a stop, sliding along the edges.
    Vec3 Slide(const Place& from, Vec3 to) const;

    // The results of these two lie in the buffers they are given.
    Passage FindPassage(const Place& from, const Place& to, std::span<Polygon> buffer) const;
    std::span<const Vec3> Corners(Vec3 from, Vec3 to, std::span<const Polygon> polygons, std::span<Vec3> buffer) const;

    dtNavMesh& Polygons() const { return *_polygons; }
    dtNavMeshQuery& Query() const { return *_query; }
    const dtQueryFilter& Filter() const { return *_filter; }

private:
    std::unique_ptr<dtNavMesh> _polygons;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
};

} // namespace cellblock
