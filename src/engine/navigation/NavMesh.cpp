/*
 * Builds a Detour mesh from the walkable cells of a grid and answers questions about places and
 * paths on it. Recast turns the cells into regions, outlines and polygons, which Serialize packs
 * into bytes; both constructors end up loading such bytes, so a fresh mesh passes the same check
 * as a baked one. For a path, Nearest puts both ends on polygons, FindPassage finds the polygons
 * between them and Corners draws the line through those. The queries are const but share one
 * dtNavMeshQuery, whose search nodes they overwrite, so they must not run on two threads at once.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/WalkableGrid.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr float CELL = WalkableGrid::CELL_SIZE;

// Recast's settings, in cells.
constexpr int HEADROOM = 3;
// Smaller regions are joined to a neighbour where that is possible; 400 cells are a square of 20
// by 20.
constexpr int MERGE_REGIONS_BELOW = 400;
constexpr float MAX_OUTLINE_ERROR = 0.9f;
constexpr int MAX_EDGE_LENGTH = 40;

// A search that runs out of nodes gives the way to the best polygon it has reached.
constexpr int MAX_SEARCH_NODES = 4096;

// Frees what Recast allocated with Recast's own function, also when Expect throws halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The condition is evaluated in every build, unlike that of an assert, so the calls that do the
// work can stand inside it.
void Expect(bool succeeded, const char* failure = "The navigation mesh cannot be built")
{
    if (!succeeded)
        throw std::runtime_error(failure);
}

/// One span for each walkable cell, with its top at y = 0.
Owned<rcCompactHeightfield> BuildHeightfield(rcContext& context, const WalkableGrid& grid)
{
    // The field starts one cell below the floor, so a span from 0 to 1 ends at y = 0.
    const Vec3 min = FromPlan(grid.Bounds().Min) - UP * CELL;
    const Vec3 max = FromPlan(grid.Bounds().Max()) + UP;
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Expect(rcCreateHeightfield(&context, *field, grid.Size().x, grid.Size().y, &min.x, &max.x, CELL, CELL));
    for (int y = 0; y < grid.Size().y; ++y)
    {
        for (int x = 0; x < grid.Size().x; ++x)
        {
            if (grid.IsWalkable({x, y}))
                Expect(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, 0));
        }
    }

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // The climb may be 0, because all spans are equally high and neighbours still connect. A grid
    // without a walkable cell has no spans and fails here.
    Expect(rcBuildCompactHeightfield(&context, HEADROOM, 0, *field, *compact) && compact->spanCount > 0);
    return compact;
}

Owned<rcPolyMesh> BuildPolygons(const WalkableGrid& grid)
{
    rcContext context(false);
    const Owned<rcCompactHeightfield> field = BuildHeightfield(context, grid);
    // The regions are grown from the distance field, so that comes first. The least region size is
    // 0, so small islands of floor are kept. Nothing is shaved off for the width of a walker: the
    // mesh reaches as far as the walkable cells.
    Expect(rcBuildDistanceField(&context, *field) && rcBuildRegions(&context, *field, 0, 0, MERGE_REGIONS_BELOW));

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Expect(rcBuildContours(&context, *field, MAX_OUTLINE_ERROR, MAX_EDGE_LENGTH, *outlines));

    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    // Detour cannot hold polygons with more corners than DT_VERTS_PER_POLYGON.
    Expect(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh) && mesh->npolys > 0);

    // Detour walks only on polygons that have a flag.
    std::fill_n(mesh->flags, mesh->npolys, 1);
    return mesh;
}

std::vector<unsigned char> Serialize(const rcPolyMesh& source)
{
    // What stays zero is left out, such as off-mesh links and a detail mesh, for which Detour
    // makes simple triangles of its own.
    dtNavMeshCreateParams params{};
    params.verts = source.verts;
    params.vertCount = source.nverts;
    params.polys = source.polys;
    params.polyAreas = source.areas;
    params.polyFlags = source.flags;
    params.polyCount = source.npolys;
    params.nvp = source.nvp;
    params.walkableHeight = HEADROOM * CELL;
    params.cs = source.cs;
    params.ch = source.ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, source.bmin);
    rcVcopy(params.bmax, source.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Expect(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the data, so it is copied and then given back through dtFree.
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

/// Whether the bytes are a mesh of this version of the library and hold all that its header counts, as Detour lays it
/// out.
bool IsWhole(std::span<const unsigned char> bytes)
{
    dtMeshHeader header;
    if (bytes.size() < sizeof header || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    // Copied out, because the bytes need not be aligned for a header.
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION)
        return false;
    const std::pair<std::size_t, int> parts[] = {{sizeof(dtMeshHeader), 1},
                                                 {sizeof(float) * 3, header.vertCount},
                                                 {sizeof(dtPoly), header.polyCount},
                                                 {sizeof(dtLink), header.maxLinkCount},
                                                 {sizeof(dtPolyDetail), header.detailMeshCount},
                                                 {sizeof(float) * 3, header.detailVertCount},
                                                 {sizeof(unsigned char) * 4, header.detailTriCount},
                                                 {sizeof(dtBVNode), header.bvNodeCount},
                                                 {sizeof(dtOffMeshConnection), header.offMeshConCount}};
    std::size_t size = 0;
    for (const auto& [each, count] : parts)
    {
        // A negative count would wrap to a huge size and spoil the sum.
        if (count < 0)
            return false;
        // Detour pads each part to a multiple of four bytes: 10 become 12, and 12 stay 12.
        size += (each * static_cast<std::size_t>(count) + 3) & ~std::size_t(3);
    }
    return size == bytes.size();
}

} // namespace

// The baked bytes are a temporary that lives until the other constructor has copied them.
NavMesh::NavMesh(const WalkableGrid& grid) : NavMesh(Bake(grid)) {}

NavMesh::NavMesh(std::span<const unsigned char> baked)
    : _polygons(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>())
{
    // Detour trusts the counts in the header, so they must account for every byte. It keeps the bytes, and frees them
    // with the mesh.
    constexpr const char* DAMAGED = "the baked navigation mesh is damaged";
    Expect(IsWhole(baked), DAMAGED);
    // Detour will release the bytes with dtFree, so they must come from dtAlloc.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(baked.size()), DT_ALLOC_PERM));
    Expect(data != nullptr);
    std::ranges::copy(baked, data);
    if (!dtStatusSucceed(_polygons->init(data, static_cast<int>(baked.size()), DT_TILE_FREE_DATA)))
    {
        // Detour takes the bytes over only if init succeeds; until then they have to be freed
        // here.
        dtFree(data);
        Expect(false, DAMAGED);
    }
    Expect(dtStatusSucceed(_query->init(_polygons.get(), MAX_SEARCH_NODES)));
}

std::vector<unsigned char> NavMesh::Bake(const WalkableGrid& grid)
{
    return Serialize(*BuildPolygons(grid));
}

// Defined here, where the Detour types are complete, as unique_ptr needs them to be to delete
// them.
NavMesh::~NavMesh() = default;

NavMesh::Place NavMesh::Nearest(Vec3 point) const
{
    // Only a find within the reach of a search is sure to be the nearest.
    point = OnFloor(point);
    // If no search finds a polygon, the point itself is returned, on polygon 0.
    Place nearest{point};
    for (const float reach : {0.1f, 0.6f, 4.0f, 1000.0f})
    {
        const Vec3 extent(reach);
        _query->findNearestPoly(&point.x, &extent.x, _filter.get(), &nearest.On, &nearest.Point.x);
        nearest.Point.y = 0;
        // The search covers a box, whose corners lie further off than its sides. With a reach of
        // 0.6 it may find a place 0.8 away in a corner and miss one 0.7 away straight ahead, so
        // the next reach is tried.
        if (nearest.On && glm::distance(nearest.Point, point) <= reach)
            break;
    }
    return nearest;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const
{
    std::array<Polygon, MAX_POLYGONS> polygons;
    std::array<Vec3, MAX_CORNERS> buffer;
    const Place start = Nearest(from);
    const Passage passage = FindPassage(start, Nearest(to), polygons);
    const std::span<const Vec3> corners = Corners(start.Point, passage.End, passage.Polygons, buffer);
    // The corners lie in the local buffer, so they are copied out.
    return {corners.begin(), corners.end()};
}

Vec3 NavMesh::Slide(const Place& from, Vec3 to) const
{
    std::array<Polygon, MAX_POLYGONS> visited;
    int count = 0;
    // If the query fails, for instance on polygon 0, the end is still the start.
    Vec3 end = from.Point;
    to = OnFloor(to);
    _query->moveAlongSurface(from.On, &from.Point.x, &to.x, _filter.get(), &end.x, visited.data(), &count,
                             static_cast<int>(visited.size()));
    return OnFloor(end);
}

NavMesh::Passage NavMesh::FindPassage(const Place& from, const Place& to, std::span<Polygon> buffer) const
{
    const int capacity = static_cast<int>(buffer.size());
    int count = 0;

    // A goal in plain sight needs no search.
    float hit = 0;
    Vec3 normal;
    _query->raycast(from.On, &from.Point.x, &to.Point.x, _filter.get(), &hit, &normal.x, buffer.data(), &count,
                    capacity);
    // The ray reports FLT_MAX if it met no wall. It must also have ended on the goal's own
    // polygon, since a goal on a shared edge can leave it on the neighbour. Otherwise the search
    // overwrites buffer and count.
    if (hit != FLT_MAX || count == 0 || buffer[count - 1] != to.On)
        _query->findPath(from.On, to.On, &from.Point.x, &to.Point.x, _filter.get(), buffer.data(), &count, capacity);

    if (count == 0)
    {
        // Without any way the passage is the starting polygon alone and ends where it began, so it
        // is never empty. The buffer therefore needs room for at least one polygon.
        buffer[0] = from.On;
        return {buffer.first(1), from.Point};
    }

    Vec3 end = to.Point;
    // The goal is out of reach or the buffer was full, so the path ends at the point of its last
    // polygon that is nearest to the goal.
    if (buffer[count - 1] != to.On)
        _query->closestPointOnPolyBoundary(buffer[count - 1], &to.Point.x, &end.x);
    return {buffer.first(count), OnFloor(end)};
}

std::span<const Vec3> NavMesh::Corners(Vec3 from, Vec3 to, std::span<const Polygon> polygons,
                                       std::span<Vec3> buffer) const
{
    int count = 0;
    // Detour writes plain floats, three to a corner, straight into the buffer, which must not be
    // empty. Corners that do not fit are cut off at the far end, and a failed call leaves the
    // count at 0 and the result empty.
    _query->findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()),
                             glm::value_ptr(buffer.front()), nullptr, nullptr, &count, static_cast<int>(buffer.size()));
    for (Vec3& corner : buffer.first(count))
        corner.y = 0;
    return buffer.first(count);
}

} // namespace cellblock
