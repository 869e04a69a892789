#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace cellblock
{

class Physics;
class SphereCollider;

/// Moves its object over the floor at a velocity, sliding along solid colliders. Its own size is that of the first
/// sphere or capsule on the object.
class RigidBody final : public Component
{
public:
    /// In units a second; its y is not used.
    Vec3 Velocity;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds, const Physics& physics);

private:
    /// Of the solid that reaches deepest into the body, were it at `position`.
    Clearance DeepestOverlap(const Shape& body, Vec2 position, const Physics& physics) const;
    Vec2 Slide(const Shape& body, Vec2 from, Vec2 step, const Physics& physics) const;

    const SphereCollider* _collider = nullptr;
};

} // namespace cellblock
