#pragma once

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/LayerPairs.h"
#include "engine/physics/TriggerContacts.h"

#include <vector>

namespace cellblock
{

class ComponentTypes;
class RigidBody;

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

    void Advance(float seconds);

    /// The first collider along a ray, triggers included; null if there is none.
    Collider* Raycast(Vec3 origin, Vec3 direction);

    /// Tells the object of the first collider along a ray that the pointer went down on it.
    void PressAlong(Vec3 origin, Vec3 direction);

private:
    ColliderGrid _colliders;
    TriggerContacts _contacts{_colliders};
    std::vector<RigidBody*> _bodies;
};

void RegisterPhysicsComponents(ComponentTypes& types);

} // namespace cellblock
