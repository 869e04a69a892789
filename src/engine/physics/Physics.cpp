#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace cellblock
{

void Physics::Advance(float seconds)
{
    const float steps = std::ceil(seconds / MAX_STEP);
    for (int step = 0; step < static_cast<int>(steps); ++step)
    {
        _colliders.FollowObjects();
        for (RigidBody* body : _bodies)
            body->Advance(seconds / steps, *this);
        _colliders.FollowObjects();
        _contacts.Update(Layers);
    }
}

Collider* Physics::Raycast(Vec3 origin, Vec3 direction)
{
    _colliders.FollowObjects();

    Collider* first = nullptr;
    float nearest = INFINITY;
    for (const ColliderGrid::Entry& entry : _colliders.Entries())
    {
        const auto distance = entry.Source ? entry.Volume.Raycast(origin, glm::normalize(direction)) : std::nullopt;
        if (distance && *distance < nearest)
        {
            nearest = *distance;
            first = entry.Source;
        }
    }
    return first;
}

void Physics::PressAlong(Vec3 origin, Vec3 direction)
{
    const Collider* pressed = Raycast(origin, direction);
    if (!pressed)
        return;

    const auto& components = pressed->Object().Components();
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add components to the object.
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        Component& component = *components[i];
        if (component.IsActiveAndEnabled())
            component.GetLog().Guard([&component] { component.OnPointerDown(); });
    }
}

void RegisterPhysicsComponents(ComponentTypes& types)
{
    types.Add<BoxCollider, CapsuleCollider, PhysicsLayers, RigidBody, SphereCollider>();
}

} // namespace cellblock
