#pragma once

#include "engine/navigation/Route.h"
#include "engine/physics/Shape.h"

#include <memory>
#include <optional>
#include <vector>

namespace cellblock
{

class Collider;
class Engine;
class NavMesh;
class PlayerView;

/// Finds the player's way. The people's mesh will not do for it: gates and cell doors stop only him.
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

    Wayfinder(Engine& engine, const PlayerView& player);
    ~Wayfinder();

    /// Maps the floor anew if something solid has come or gone.
    void LookAround();

    bool CanReach(Vec3 goal) const;

    /// About where he would end up if he set out from one spot for another: walls and benches stop him, and he slides
    /// along them.
    Vec3 Landing(Vec3 from, Vec3 to) const;
    float WayLength(Vec3 goal) const;

    /// Whether he could walk straight from one spot to a goal, or to the free floor before it.
    bool IsInSight(Vec3 from, Vec3 goal) const;

    /// One stride along the way, from where he will be after drifting on.
    Leg NextLeg(Vec3 goal, Vec3 drift, float stride);

    bool IsInside(const Collider& zone) const;

    /// The nearest spot that is clear of a zone.
    std::optional<Vec3> WayOut(const Collider& zone) const;

private:
    Engine& _engine;
    const PlayerView& _player;
    const Collider& _body;
    std::vector<Shape> _solids;
    std::vector<Shape> _seen;
    std::unique_ptr<NavMesh> _mesh;
    Route _route;
};

} // namespace cellblock
