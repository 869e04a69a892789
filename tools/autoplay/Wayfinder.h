#pragma once

#include "engine/navigation/Route.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Shape.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace cellblock
{

class Collider;
class NavMesh;
class PlayerView;
class SceneObject;
class Sight;

/// Finds the player's way over what he takes to be the world. The people's mesh will not do for it: gates and cell
/// doors stop only him.
class Wayfinder
{
public:
    struct Leg
    {
        Vec3 From;
        Vec3 Towards;

        /// Nothing stands between here and the goal, unless the goal lies within it.
        bool IsLast = false;
    };

    /// The sight must outlive it.
    Wayfinder(Sight& sight, const PlayerView& player);
    ~Wayfinder();

    /// Maps the floor anew if something solid has come or gone.
    void LookAround();

    bool CanReach(Vec3 goal) const;

    /// About where he would end up if he set out from one spot for another: walls and benches stop him, and he slides
    /// along them.
    Vec3 Landing(Vec3 from, Vec3 to) const;
    float WayLength(Vec3 goal) const;
    float WayLength(Vec3 from, Vec3 goal) const;

    /// Whether he could walk straight from one spot to a goal, or to the free floor before it.
    bool IsInSight(Vec3 from, Vec3 goal) const;

    /// One stride along the way, from where he will be after drifting on. A frame walks him `step` whichever way he
    /// heads, which may be further than the stride that he plans by.
    Leg NextLeg(Vec3 goal, Vec3 drift, float stride, float step);

    /// Where a zone is, as he sees it.
    std::vector<Shape> Outline(const SceneObject& zone) const;

    /// Where to stand in a zone: its middle.
    Vec3 PlaceOf(const SceneObject& zone) const;

    /// Whether any part of his body is over the zone.
    bool IsInside(const SceneObject& zone) const;

    /// The nearest spot that is clear of a zone.
    std::optional<Vec3> WayOut(const SceneObject& zone) const;

private:
    /// The floor that he can walk on, cell by cell.
    struct Floor
    {
        Rect Bounds;
        glm::ivec2 Size{0};
        std::vector<bool> Cells;

        /// Round the cells that he can walk on.
        Rect Walked;

        /// What can change them.
        Rect Area;

        bool operator==(const Floor& other) const
        {
            return Bounds == other.Bounds && Size == other.Size && Cells == other.Cells;
        }
    };

    /// Of the headings for a stride of so much reach, the one that leaves him the shortest way on, where he would land.
    /// The first of the preferred wins a tie, then the others.
    Vec3 BestStride(Vec3 from, Vec3 goal, float reach, std::initializer_list<Vec3> preferred) const;

    WalkableGrid MapFloor(Vec3 position) const;
    static Floor FloorOf(const WalkableGrid& grid);

    Sight& _sight;
    const PlayerView& _player;
    const Collider& _body;
    std::vector<Shape> _solids;
    Floor _floor;
    std::unique_ptr<NavMesh> _mesh;
    Route _route;
};

} // namespace cellblock
