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
    const Vec3 here = Object().Position();
    const Vec3 there = Travel(here, Velocity * seconds, physics);
    if (there != here)
        Object().SetPosition(there);
}

Vec3 RigidBody::Travel(Vec3 from, Vec3 way, const Physics& physics) const
{
    Shape body = _collider->WorldShape();
    if (body.Radius <= SLACK)
        return from;
    body.Center += OnFloor(from - Object().Position());

    // In steps of half its radius the body's centre never gets past the face of a solid, however thin.
    const Vec2 plan = ToPlan(way);
    const float steps = std::max(std::ceil(glm::length(plan) / (body.Radius / 2)), 1.0f);

    const Vec2 start = ToPlan(body.Center);
    Vec2 position = physics.PutOut({&Object(), start, body.Radius, body.Top(), true}).value_or(start);
    for (int step = 0; step < static_cast<int>(steps); ++step)
        position = Slide(body, position, plan / steps, physics);
    return position == start ? from : from + FromPlan(position - start);
}

RigidBody::Overlap RigidBody::DeepestOverlap(const Shape& body, Vec2 position, const Physics& physics) const
{
    Overlap deepest;
    const Rect area{position - body.Radius, Vec2(2 * body.Radius)};
    physics.Colliders().VisitNear(area, [&](const ColliderGrid::Entry& solid) {
        if (solid.Object == &Object() || !solid.Source->BlocksBodies() || !solid.Volume.ObstructsUpTo(body.Top()) ||
            !physics.Layers.Meet(Object().Layer, solid.Layer))
            return;

        Clearance clearance = solid.Volume.ClearanceOf(position);
        clearance.Distance -= body.Radius;
        if (clearance.Distance < deepest.Depth.Distance)
            deepest = {clearance, solid.Volume};
    });
    return deepest;
}

bool RigidBody::IsFreeAt(const Shape& body, Vec2 position, const Physics& physics) const
{
    return DeepestOverlap(body, position, physics).Depth.Distance > -SLACK;
}

std::optional<Vec2> RigidBody::PushOut(const Shape& body, Vec2 position, const Physics& physics) const
{
    // The deepest overlap goes first: at a seam in a wall that is the face, and then the next box's corner is clear.
    for (int push = 0; push < MAX_PUSHES; ++push)
    {
        const Clearance overlap = DeepestOverlap(body, position, physics).Depth;
        if (overlap.Distance > -SLACK)
            return position;
        position -= overlap.Outward * overlap.Distance;
    }
    return std::nullopt;
}

Vec2 RigidBody::Slide(const Shape& body, Vec2 from, Vec2 step, const Physics& physics) const
{
    const Overlap met = DeepestOverlap(body, from + step, physics);
    if (!met.Solid)
        return from + step;

    // Pushed back where it heads into a face, it may yet be near the face's end.
    const std::optional<Vec2> slid = PushOut(body, from + step, physics);
    const bool isHeld = !slid || glm::dot(*slid - from, step) < SqrLength(step) / 2;
    if (isHeld)
    {
        if (const std::optional<Vec2> slipped = SlipRound(body, from, step, *met.Solid, physics))
            return *slipped;
    }
    if (slid)
        return *slid;

    // There is no room. A body that solids have appeared around may walk out of them; any other stays where it is.
    const bool wasFree = DeepestOverlap(body, from, physics).Depth.Distance > -2 * SLACK;
    return wasFree ? from : from + step;
}

std::optional<Vec2> RigidBody::SlipRound(const Shape& body, Vec2 from, Vec2 step, const Shape& solid,
                                         const Physics& physics) const
{
    const std::optional<Vec2> way = solid.WayRoundEnd(from, step, body.Radius, ROUNDS_ENDS_WITHIN);
    if (!way)
        return std::nullopt;

    // Only round a true end: past it, where the body would go on, there must be room.
    const float length = glm::length(*way);
    const Vec2 side = *way / length;
    const Vec2 beyond = from + side * (length + SLACK) + glm::normalize(step) * body.Radius;
    if (!IsFreeAt(body, beyond, physics))
        return std::nullopt;

    const std::optional<Vec2> slipped =
        PushOut(body, from + side * std::min(glm::length(step), length + SLACK), physics);
    if (!slipped || glm::dot(*slipped - from, side) <= 0)
        return std::nullopt;
    return slipped;
}

} // namespace cellblock
