#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/References.h"

#include <algorithm>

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
    const Vec2 side = ToPlan(Object().WorldMatrix() * Vec4(_openSide, 0));
    return IsZero(side) ? std::nullopt : std::optional(glm::normalize(side));
}

void Collider::Describe(Fields& fields)
{
    fields.Optional("center", _center);
    fields.Optional("trigger", _isTrigger);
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
    return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

void Collider::Reshape()
{
    if (IsActiveAndEnabled())
        GetEngine().GetPhysics().Colliders().Update(_slot);
}

Shape BoxCollider::WorldShape() const
{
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
    shape.HalfSize.y = std::max(_height * WorldScale().y / 2 - shape.Radius, 0.0f);
    return shape;
}

void CapsuleCollider::Describe(Fields& fields)
{
    SphereCollider::Describe(fields);
    fields.Optional("height", _height);
}

} // namespace cellblock
