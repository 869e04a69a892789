#pragma once

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/LayerPairs.h"
#include "engine/physics/TriggerContacts.h"

#include <optional>
#include <vector>

namespace cellblock
{

class ComponentTypes;
class FigureCollider;
class RigidBody;
class SceneObject;

/// Someone who stands on the floor, round, as the solids see him.
struct Standing
{
    const SceneObject* Object = nullptr;
    Vec2 Position;
    float Radius = 0;
    float Height = 0;

    /// A body is stopped by every solid that blocks bodies; an agent by those with an open side.
    bool IsBody = false;
};

/// Moves the bodies of one game and lets its triggers report.
class Physics
{
public:
    /// A frame is cut into steps of at most this many seconds, so that nothing passes through a trigger unseen.
    static constexpr float MAX_STEP = 0.02f;

    LayerPairs Layers = LayerPairs::Every();

    ColliderGrid& Colliders() { return _colliders; }
    const ColliderGrid& Colliders() const { return _colliders; }

    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }

    void Add(FigureCollider& figure) { _figures.push_back(&figure); }
    void Remove(FigureCollider& figure) { std::erase(_figures, &figure); }

    /// Where the scene is seen from, which decides how far over the floor figures are seen to reach. A figure that
    /// moves takes the eye as it is; one that stands still follows a move of the eye once it has gone a step, which
    /// changes its reach by about a hundredth.
    void SeeFrom(Vec3 eye);
    const std::optional<Vec3>& Eye() const { return _eye; }

    void Advance(float seconds);

    /// The first collider along a ray, triggers included; null if there is none.
    Collider* Raycast(Vec3 origin, Vec3 direction);

    /// Tells the object of the first collider along a ray that the pointer went down on it.
    void PressAlong(Vec3 origin, Vec3 direction);

    /// Where the solids with an open side that have appeared round someone put him: out that way, and on past whatever
    /// else stops him there. Nothing if none holds him.
    std::optional<Vec2> PutOut(const Standing& who) const;

    /// How far someone reaches into the solids with an open side: 0 when he is clear of them, else below 0.
    float DepthInOpenSided(const Standing& who) const;

private:
    ColliderGrid _colliders;
    TriggerContacts _contacts{_colliders};
    std::vector<RigidBody*> _bodies;
    std::vector<FigureCollider*> _figures;
    std::optional<Vec3> _eye;
    std::optional<Vec3> _fittedTo;
};

void RegisterPhysicsComponents(ComponentTypes& types);

} // namespace cellblock
