/*
 * Gives each kind of collider its world shape, worked out from the object's matrix and the
 * collider's own measures. Enabling adds the collider to the physics' list and stores the slot it
 * gets; Reshape and OnDisable use that slot, so it has meaning only in between. Setters that
 * change the shape call Reshape to have the list updated. The shape of a figure also depends on
 * where the physics' eye is.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/References.h"

#include <algorithm>
#include <utility>

namespace cellblock
{

int Collider::Layer() const
{
    return Object().Layer;
}

std::optional<Vec2> Collider::OpenSide() const
{
    if (IsZero(_openSide))
        return std::nullopt;
    // The fourth component is 0, so the object's turn and scale apply but not its position. A turn
    // can also stand the side upright, which leaves nothing along the floor and so no open side.
    const Vec2 side = ToPlan(Object().WorldMatrix() * Vec4(_openSide, 0));
    return IsZero(side) ? std::nullopt : std::optional(glm::normalize(side));
}

void Collider::Describe(Fields& fields)
{
    fields.Optional("center", _center);
    fields.Optional("trigger", _isTrigger);
    fields.Optional("touchesTriggers", _touchesTriggers);
    fields.Optional("blocks", _blocks);
    fields.Optional("openSide", _openSide);
    fields.Check(IsZero(_openSide) || (!_isTrigger && !IsZero(ToPlan(_openSide))), "openSide",
                 "only a solid has an open side, and it lies along the floor");
}

void Collider::OnEnable()
{
    _slot = GetEngine().GetPhysics().Colliders().Add(*this);
}

void Collider::OnDisable()
{
    GetEngine().GetPhysics().Colliders().Remove(_slot);
}

Vec3 Collider::WorldCenter() const
{
    return Object().ToWorld(_center);
}

Vec3 Collider::WorldScale() const
{
    const Mat4& world = Object().WorldMatrix();
    // The lengths of the matrix columns are the scale along each axis; a mirrored axis comes out
    // positive.
    return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

void Collider::Reshape()
{
    // A collider that is switched off has no slot to update.
    if (IsActiveAndEnabled())
        GetEngine().GetPhysics().Colliders().Update(_slot);
}

Shape BoxCollider::WorldShape() const
{
    // Only the heading of the box's x axis is kept, not a tilt. If that axis stands upright it has
    // no heading, and normalising it would divide by zero.
    const Vec2 right = ToPlan(Object().WorldMatrix()[0]);
    return {.Center = WorldCenter(),
            .HalfSize = _size * WorldScale() * 0.5f,
            .Right = IsZero(right) ? Vec2(1, 0) : glm::normalize(right)};
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Optional("size", _size);
    fields.Check(std::min({_size.x, _size.y, _size.z}) >= 0, "size", "must not be negative");
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    Reshape();
}

Shape SphereCollider::WorldShape() const
{
    const Vec3 scale = WorldScale();
    // The shape has a single radius, so the wider of the two floor axes decides: scales of 1 and 2
    // turn 0.5 into 1. The upright scale plays no part.
    return {.Center = WorldCenter(), .Radius = _radius * std::max(scale.x, scale.z)};
}

void SphereCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Check(_radius > 0, "radius", "must be above 0");
}

Shape CapsuleCollider::WorldShape() const
{
    Shape shape = SphereCollider::WorldShape();
    // Half of the straight part between the round ends: height 2 and radius 0.5 leave 0.5. A
    // height below the diameter gives 0, which is a plain sphere.
    shape.HalfSize.y = std::max(_height * WorldScale().y / 2 - shape.Radius, 0.0f);
    return shape;
}

void CapsuleCollider::Describe(Fields& fields)
{
    SphereCollider::Describe(fields);
    fields.Optional("height", _height);
}

Shape SeenFigure(Vec2 feet, float radius, float height, const std::optional<Vec3>& eye)
{
    // Its top, seen from above it, lies on the floor where the line of sight through it comes down, and is seen
    // larger for being nearer the eye: the outline takes the width of its top. A figure's outline in the picture is
    // about as square as a box: shoulders and cap, knees and shoes.
    Vec2 reach{0};
    // From an eye no higher than the top, the line of sight would never come down to the floor
    // beyond it; the box then stays upright on the feet.
    if (eye && eye->y > height)
    {
        const Vec3 top = FromPlan(feet) + UP * height;
        // With the eye 5 up and a height of 1 this is 1.25: feet 4 from the point below the eye
        // put the top's image at 5, so the reach is 1 and a radius of 0.2 becomes 0.25.
        const float nearer = eye->y / (eye->y - height);
        reach = ToPlan(*eye + (top - *eye) * nearer) - feet;
        radius *= nearer;
    }
    const float length = glm::length(reach);
    // Right under the eye, or without one, there is no direction to take; the footprint is square
    // then, and a fixed one serves.
    const Vec2 along = length > 1e-6f ? reach / length : Vec2(0, 1);
    // The box is centred halfway along the reach, and its z side runs along it, with a radius
    // added at both ends.
    return {.Center = FromPlan(feet + reach / 2.0f) + UP * (height / 2),
            .HalfSize = {radius, height / 2, length / 2 + radius},
            .Right = {along.y, -along.x}};
}

void FigureCollider::SetSeated(bool isSeated)
{
    if (std::exchange(_isSeated, isSeated) != isSeated)
        Reshape();
}

Shape FigureCollider::WorldShape() const
{
    const Vec3 scale = WorldScale();
    const float radius = _radius * std::max(scale.x, scale.z);
    Vec3 feet = WorldCenter();
    if (_isSeated)
    {
        const Vec3 ahead = OnFloor(Object().Forward());
        // Moves the figure forward until its front edge is at the lap: a lap of 0.5 and a radius
        // of 0.2 shift it by 0.3. A lap shorter than the radius moves nothing.
        if (!IsZero(ahead))
            feet += glm::normalize(ahead) * std::max(_lap * scale.z - radius, 0.0f);
    }
    return SeenFigure(ToPlan(feet), radius, _height * scale.y, GetEngine().GetPhysics().Eye());
}

void FigureCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
    fields.Optional("lap", _lap);
    fields.Check(_radius > 0 && _height > 0, "radius", "a figure needs a width and a height");
    fields.Check(IsTrigger(), "trigger", "a figure is a trigger");
}

void FigureCollider::OnEnable()
{
    GetEngine().GetPhysics().Add(*this);
    Collider::OnEnable();
}

void FigureCollider::OnDisable()
{
    // The reverse of OnEnable, so that a figure in the collider list is also known to the physics
    // as a figure.
    Collider::OnDisable();
    GetEngine().GetPhysics().Remove(*this);
}

} // namespace cellblock
