#include "game/composition/check/CheckedLevel.h"

#include "engine/graphics/DrawnShapes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace cellblock
{

namespace
{

/// The officer is 1.14 times a person, who is about 0.45 tall: what reaches lower than this may stop him.
constexpr float HEIGHT = 0.51f;

/// How far a collider may reach beyond what is drawn.
constexpr float TOLERANCE = 0.03f;

/// Spacing of the points at which shapes are tried.
constexpr float STEP = 0.02f;

/// What a person sees standing in the level: the upright outline of every part of every model that is shown, people
/// left out. A part flat on the floor is a marking and stops nobody.
std::vector<Shape> SolidDrawing(const CheckedLevel& level)
{
    std::vector<Shape> drawing;
    for (const MeshRenderer* renderer : level.All<MeshRenderer>())
    {
        if (!renderer->IsEnabled() || !level.StartsActive(renderer->Object()) ||
            dynamic_cast<const SkinnedMeshRenderer*>(renderer))
            continue;
        for (const Shape& outline : DrawnShapes(*renderer))
        {
            if (outline.ObstructsUpTo(HEIGHT))
                drawing.push_back(outline);
        }
    }
    return drawing;
}

struct Solid
{
    const Collider* Body;
    Shape Outline;
};

/// The colliders that keep the officer out, as the level stands when it starts.
std::vector<Solid> Solids(const CheckedLevel& level)
{
    std::vector<Solid> solids;
    for (const Collider* collider : level.All<Collider>())
    {
        if (collider->BlocksBodies() && collider->IsEnabled() && level.StartsActive(collider->Object()))
        {
            const Shape outline = collider->WorldShape();
            if (outline.ObstructsUpTo(HEIGHT))
                solids.push_back({collider, outline});
        }
    }
    return solids;
}

/// Points of the floor plan over a shape's outline, its edge included, shrunk by an inset.
std::vector<Vec2> PointsOver(const Shape& shape, float inset)
{
    std::vector<Vec2> points;
    const Rect footprint = shape.Footprint();
    const int across = std::max(1, static_cast<int>(std::ceil(footprint.Size.x / STEP)));
    const int deep = std::max(1, static_cast<int>(std::ceil(footprint.Size.y / STEP)));
    for (int i = 0; i <= across; ++i)
    {
        for (int j = 0; j <= deep; ++j)
        {
            const Vec2 point = footprint.Min + footprint.Size * Vec2(float(i) / across, float(j) / deep);
            if (shape.ClearanceOf(point).Distance <= -inset)
                points.push_back(point);
        }
    }
    return points;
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

    /// How far the point is from the nearest shape; beyond half a square, perhaps only that it is far.
    float ClearanceOf(Vec2 point) const
    {
        float nearest = INFINITY;
        const auto [x, z] = Square(point);
        for (int dx = -1; dx <= 1; ++dx)
        {
            for (int dz = -1; dz <= 1; ++dz)
            {
                const auto found = _squares.find({x + dx, z + dz});
                if (found == _squares.end())
                    continue;
                for (const std::size_t index : found->second)
                    nearest = std::min(nearest, _shapes[index].ClearanceOf(point).Distance);
            }
        }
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

std::string Where(Vec2 point)
{
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

} // namespace

void CheckSolids(const CheckedLevel& level)
{
    const ShapeGrid drawing(SolidDrawing(level));
    const std::vector<Solid> solids = Solids(level);

    for (const Solid& solid : solids)
    {
        for (const Vec2& point : PointsOver(solid.Outline, 0))
        {
            level.Expect(drawing.ClearanceOf(point) <= TOLERANCE, *solid.Body,
                         fmt::format("the collider reaches beyond what is drawn, at {}", Where(point)));
        }
    }
}

} // namespace cellblock
