#include "autoplay/Sight.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawnShapes.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/DoorView.h"
#include "game/stations/items/CollectableItem.h"
#include "game/ui_framework/GuideArrow.h"
#include "game/units/base/BaseUnitView.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cellblock
{

namespace
{

/// Drawn things lower than his knee are stepped over, as the content check assumes: a bench's seat is walked round.
constexpr float STEP_HEIGHT = PlayerView::KNEE_HEIGHT;

/// A person as he looks: about so wide and so tall.
constexpr float PERSON_RADIUS = 0.12f;
constexpr float PERSON_HEIGHT = 0.5f;

/// Whether a drawn thing is no obstacle to one who knows what it is: people and what they hold, which make way; items,
/// which are there to be picked up; the arrows that show him the way; and doors that open as he comes. None of them
/// is floor either, not even the shadows of people.
bool MakesWay(const SceneObject& object)
{
    if (object.GetComponentInParent<BaseUnitView>() || object.GetComponentInParent<CollectableItem>() ||
        object.GetComponentInParent<GuideArrow>())
        return true;
    const auto* door = object.GetComponentInParent<DoorView>();
    return door && door->Type() == DoorType::Room;
}

/// The frame of a door that opens for others only.
bool IsShutDoorway(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    const auto* door = parent ? parent->GetComponent<DoorView>() : nullptr;
    return door && door->Type() != DoorType::Room;
}

/// An upright box round some shapes, from the floor to above a walker's head.
Shape Around(const std::vector<Shape>& shapes)
{
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Shape& shape : shapes)
    {
        min = glm::min(min, shape.Footprint().Min);
        max = glm::max(max, shape.Footprint().Max());
    }
    const float height = WalkableGrid::WALKER_HEIGHT;
    return {FromPlan((min + max) / 2.0f) + UP * (height / 2), Vec3((max - min).x / 2, height / 2, (max - min).y / 2)};
}

void SortSolids(std::vector<Shape>& shapes)
{
    std::ranges::sort(shapes, {},
                      [](const Shape& shape) { return std::tuple(shape.Center.x, shape.Center.z, shape.Top()); });
}

} // namespace

Sight::Sight(Engine& engine, const PlayerView& player, bool isSighted)
    : _engine(engine), _player(player), _isSighted(isSighted)
{
}

std::vector<Shape> Sight::Solids()
{
    std::vector<Shape> solids = _isSighted ? DrawnSolids() : Colliders();
    SortSolids(solids);
    return solids;
}

std::vector<Shape> Sight::DrawnSolids()
{
    std::vector<Shape> solids;
    for (const MeshRenderer* renderer : _engine.GetScene().Root().GetComponentsInChildren<MeshRenderer>())
    {
        if (IsSeen(*renderer))
        {
            const std::vector<Shape>& seen = Look(*renderer).Solids;
            solids.insert(solids.end(), seen.begin(), seen.end());
        }
    }
    return solids;
}

bool Sight::IsSeen(const MeshRenderer& renderer)
{
    return renderer.IsActiveAndEnabled() && !dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
}

const Sight::Seen& Sight::Look(const MeshRenderer& renderer)
{
    // Most things stand still, and working out their shapes is the dearest part of looking round.
    Seen& seen = _seen[&renderer];
    if (seen.Mesh == renderer.Mesh && seen.Placement == renderer.Object().WorldMatrix())
        return seen;

    seen = {renderer.Mesh, renderer.Object().WorldMatrix(), DrawnShapes(renderer), {}};
    const SceneObject& object = renderer.Object();
    if (IsShutDoorway(object))
    {
        // He cannot tell when it will open for others, and it never opens for him.
        seen.Solids.push_back(Around(seen.Drawn));
    }
    else if (!MakesWay(object))
    {
        for (const Shape& shape : seen.Drawn)
        {
            if (shape.IsFloor() || (shape.Top() > STEP_HEIGHT && shape.ObstructsUpTo(WalkableGrid::WALKER_HEIGHT)))
                seen.Solids.push_back(shape);
        }
    }
    return seen;
}

std::vector<Shape> Sight::Colliders() const
{
    const Physics& physics = _engine.GetPhysics();
    const Collider& body = *_player.Object().GetComponent<Collider>();
    std::vector<Shape> solids;
    for (const ColliderGrid::Entry& entry : physics.Colliders().Entries())
    {
        if (entry.Source && entry.Source != &body && entry.Source->BlocksBodies() &&
            physics.Layers.Meet(entry.Layer, body.Layer()))
            solids.push_back(entry.Volume);
    }
    return solids;
}

std::vector<Shape> Sight::Outline(const SceneObject& zone)
{
    std::vector<Shape> outline;
    if (!_isSighted)
    {
        if (const auto* collider = zone.GetComponent<Collider>())
            outline.push_back(collider->WorldShape());
        return outline;
    }

    // A person is where his figure is seen on the floor, from his feet to his head.
    if (zone.GetComponent<BaseUnitView>())
    {
        const auto* figure = zone.GetComponentInChildren<SkinnedMeshRenderer>();
        const Camera* eye = _engine.Graphics().MainCamera();
        if (figure && figure->IsActiveAndEnabled())
            outline.push_back(SeenFigure(ToPlan(figure->Object().Position()), PERSON_RADIUS, PERSON_HEIGHT,
                                         eye ? std::optional(eye->Object().Position()) : std::nullopt));
        return outline;
    }

    const auto lookAt = [&](const SceneObject& root, bool isFlatOnly) {
        for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>())
        {
            if (!IsSeen(*renderer) || renderer->Object().GetComponentInParent<CollectableItem>())
                continue;
            for (const Shape& shape : Look(*renderer).Drawn)
            {
                if (!isFlatOnly || shape.IsFloor())
                    outline.push_back(shape);
            }
        }
    };
    lookAt(zone, false);

    // A station whose zone, once bought, draws nothing of its own shows it by the mark on the floor that it draws
    // there, such as a car point's pad.
    const auto* station = zone.GetComponentInParent<BasePointView>();
    if (outline.empty() && station)
        lookAt(station->Object(), true);
    return outline;
}

std::optional<Vec3> Sight::Landing(Vec3 from, Vec3 to) const
{
    if (_isSighted)
        return std::nullopt;

    // In the moves that the game makes of a long stride, one for each of its steps of physics: where the body meets
    // two things at once, as in the notch between a bench's end and a plant, one long move can slip out of it where the
    // game's short ones stay held, or the other way round.
    const float steps = std::ceil(Clock::MAX_STEP_TIME / Physics::MAX_STEP);
    const float move = _player.MoveSpeed() * Clock::MAX_STEP_TIME / steps;
    const Vec3 way = OnFloor(to) - OnFloor(from);
    const int moves = move > 0 ? std::max(static_cast<int>(std::ceil(glm::length(way) / move - 1e-4f)), 1) : 1;
    const RigidBody& body = *_player.Object().GetComponent<RigidBody>();
    Vec3 at = from;
    for (int i = 0; i < moves; ++i)
        at = body.Travel(at, way / static_cast<float>(moves), _engine.GetPhysics());
    return at;
}

bool Sight::Shows(const SceneObject& zone) const
{
    if (_isSighted)
        return std::ranges::any_of(zone.GetComponentsInChildren<MeshRenderer>(),
                                   [](const MeshRenderer* renderer) { return IsSeen(*renderer); });

    const auto* collider = zone.GetComponent<Collider>();
    return collider && collider->IsActiveAndEnabled();
}

Vec3 MiddleOf(const std::vector<Shape>& outline)
{
    if (outline.empty())
        return {};
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Shape& shape : outline)
    {
        min = glm::min(min, shape.Footprint().Min);
        max = glm::max(max, shape.Footprint().Max());
    }
    return FromPlan((min + max) / 2.0f);
}

float DistanceTo(const std::vector<Shape>& outline, Vec2 point)
{
    float distance = INFINITY;
    for (const Shape& shape : outline)
        distance = std::min(distance, shape.ClearanceOf(point).Distance);
    return distance;
}

bool IsOver(const std::vector<Shape>& outline, Vec3 spot, float radius)
{
    return DistanceTo(outline, ToPlan(spot)) < radius;
}

} // namespace cellblock
