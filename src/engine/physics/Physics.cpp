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

namespace
{

/// An overlap smaller than this counts as touching.
constexpr float SLACK = 1e-4f;

/// Each pass puts him clear of one solid.
constexpr int MAX_PASSES = 8;

struct Hold
{
    float Depth = -SLACK;
    const ColliderGrid::Entry* Solid = nullptr;
};

bool IsOpenSided(const Collider& solid)
{
    return solid.OpenSide().has_value();
}

/// The solid that reaches deepest into someone, of those that a test lets by. A test that lets only solids with an open
/// side by asks only those.
template <class Test>
Hold DeepestHold(const ColliderGrid& colliders, const LayerPairs& layers, const Standing& who, const Test& counts,
                 bool onlyOpenSided)
{
    Hold deepest;
    const Rect area{who.Position - who.Radius, Vec2(2 * who.Radius)};
    const auto visit = [&](const ColliderGrid::Entry& solid) {
        if (solid.Object == who.Object || solid.IsTrigger || !solid.Volume.ObstructsUpTo(who.Height) ||
            (who.Object && !layers.Meet(who.Object->Layer, solid.Layer)))
            return;
        // The test, which may turn the solid's open side into the world, is asked only of one that reaches deeper.
        const float depth = solid.Volume.ClearanceOf(who.Position).Distance - who.Radius;
        if (depth < deepest.Depth && counts(*solid.Source))
            deepest = {depth, &solid};
    };
    if (onlyOpenSided)
        colliders.VisitOpenSidedNear(area, visit);
    else
        colliders.VisitNear(area, visit);
    return deepest;
}

} // namespace

void Physics::SeeFrom(Vec3 eye)
{
    // Figures that move take the eye as it is; those that stand still are fitted to it anew once it has gone a step.
    constexpr float EYE_STEP = 0.1f;
    _eye = eye;
    if (_fittedTo && glm::distance(*_fittedTo, eye) < EYE_STEP)
        return;
    _fittedTo = eye;
    for (FigureCollider* figure : _figures)
        figure->Refit();
}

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

std::optional<Vec2> Physics::PutOut(const Standing& who) const
{
    const auto stops = [&who](const Collider& solid) { return who.IsBody ? solid.BlocksBodies() : IsOpenSided(solid); };

    Standing moved = who;
    std::optional<Vec2> side;
    for (int pass = 0; pass < MAX_PASSES; ++pass)
    {
        const Hold hold = DeepestHold(_colliders, Layers, moved, IsOpenSided, true);
        if (!hold.Solid)
            break;
        side = hold.Solid->Source->OpenSide();
        moved.Position += *side * (hold.Solid->Volume.ExitAlong(moved.Position, *side, who.Radius) + SLACK);
    }
    if (!side)
        return std::nullopt;

    // The bars at the open side, or the next station's wall: he goes on the same way until nothing stops him.
    for (int pass = 0; pass < MAX_PASSES; ++pass)
    {
        const Hold hold = DeepestHold(_colliders, Layers, moved, stops, !who.IsBody);
        if (!hold.Solid)
            break;
        moved.Position += *side * (hold.Solid->Volume.ExitAlong(moved.Position, *side, who.Radius) + SLACK);
    }
    return moved.Position;
}

float Physics::DepthInOpenSided(const Standing& who) const
{
    const Hold hold = DeepestHold(_colliders, Layers, who, IsOpenSided, true);
    return hold.Solid ? hold.Depth : 0;
}

void RegisterPhysicsComponents(ComponentTypes& types)
{
    types.Add<BoxCollider, CapsuleCollider, FigureCollider, PhysicsLayers, RigidBody, SphereCollider>();
}

} // namespace cellblock
