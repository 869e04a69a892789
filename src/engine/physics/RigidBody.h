#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace cellblock
{

class Physics;
class SphereCollider;

/// Moves its object over the floor at a velocity, as a round body: it slides along solid colliders, slips round the
/// end of one that it meets near the end, and never passes through one. A solid with an open side that appears round it
/// puts it out on that side first. Its own size is that of the first sphere or capsule on the object.
class RigidBody final : public Component
{
public:
    /// In units a second; its y is not used.
    Vec3 Velocity;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds, const Physics& physics);

    /// Where its object would stand had it set out from a spot and gone so far, as far as the solids let it: what one
    /// frame at its velocity does from where it stands.
    Vec3 Travel(Vec3 from, Vec3 way, const Physics& physics) const;

    /// A body that meets a face this near its end slips round it.
    static constexpr float ROUNDS_ENDS_WITHIN = 0.08f;

private:
    struct Overlap
    {
        Clearance Depth;

        /// The solid that reaches deepest into the body; none if nothing overlaps it.
        std::optional<Shape> Solid;
    };

    /// Were it at `position`.
    Overlap DeepestOverlap(const Shape& body, Vec2 position, const Physics& physics) const;
    bool IsFreeAt(const Shape& body, Vec2 position, const Physics& physics) const;

    /// Where the solids put it when it tries to go there; nothing if there is no room.
    std::optional<Vec2> PushOut(const Shape& body, Vec2 position, const Physics& physics) const;
    Vec2 Slide(const Shape& body, Vec2 from, Vec2 step, const Physics& physics) const;
    std::optional<Vec2> SlipRound(const Shape& body, Vec2 from, Vec2 step, const Shape& solid,
                                  const Physics& physics) const;

    const SphereCollider* _collider = nullptr;
};

} // namespace cellblock
