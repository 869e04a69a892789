#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/References.h"

#include <algorithm>
#include <cmath>

namespace cellblock
{

namespace
{

constexpr int MAX_PUSHES = 8;

/// An overlap smaller than this counts as touching.
constexpr float SLACK = 1e-4f;

} // namespace

void RigidBody::Describe(Fields& fields)
{
    _collider = Object().GetComponent<SphereCollider>();
    fields.Check(_collider != nullptr, "collider", "the object needs a sphere or a capsule");
}

void RigidBody::OnEnable()
{
    GetEngine().GetPhysics().Add(*this);
}

void RigidBody::OnDisable()
{
    GetEngine().GetPhysics().Remove(*this);
}

void RigidBody::Advance(float seconds, const Physics& physics)
{
    const Shape body = _collider->WorldShape();
    if (body.Radius <= SLACK)
        return;

    // In steps of half its radius the body's centre never gets past the face of a solid, however thin.
    const Vec2 way = ToPlan(Velocity) * seconds;
    const float steps = std::max(std::ceil(glm::length(way) / (body.Radius / 2)), 1.0f);

    const Vec2 start = ToPlan(body.Center);
    Vec2 position = start;
    for (int step = 0; step < static_cast<int>(steps); ++step)
        position = Slide(body, position, way / steps, physics);

    if (position != start)
        Object().SetPosition(Object().Position() + FromPlan(position - start));
}

Clearance RigidBody::DeepestOverlap(const Shape& body, Vec2 position, const Physics& physics) const
{
    Clearance deepest;
    const Rect area{position - body.Radius, Vec2(2 * body.Radius)};
    physics.Colliders().VisitNear(area, [&](const ColliderGrid::Entry& solid) {
        if (solid.Object == &Object() || !solid.Source->BlocksBodies() || !solid.Volume.ObstructsUpTo(body.Top()) ||
            !physics.Layers.Meet(Object().Layer, solid.Layer))
            return;

        Clearance clearance = solid.Volume.ClearanceOf(position);
        clearance.Distance -= body.Radius;
        if (clearance.Distance < deepest.Distance)
            deepest = clearance;
    });
    return deepest;
}

Vec2 RigidBody::Slide(const Shape& body, Vec2 from, Vec2 step, const Physics& physics) const
{
    // The deepest overlap goes first: at a seam in a wall that is the face, and then the next box's corner is clear.
    Vec2 position = from + step;
    for (int push = 0; push < MAX_PUSHES; ++push)
    {
        const Clearance overlap = DeepestOverlap(body, position, physics);
        if (overlap.Distance > -SLACK)
            return position;
        position -= overlap.Outward * overlap.Distance;
    }

    // There is no room. A body that solids have appeared around may walk out of them; any other stays where it is.
    const bool wasFree = DeepestOverlap(body, from, physics).Distance > -2 * SLACK;
    return wasFree ? from : from + step;
}

} // namespace cellblock
