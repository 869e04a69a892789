#include "engine/graphics/DrawnShapes.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/TriangleMesh.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

namespace cellblock
{

namespace
{

/// How near to vertical a part's axis must be for its outline to be kept: about two degrees.
constexpr float UPRIGHT = 0.9994f;

/// Two sizes this alike, as a share of the larger, make a round part's outline a circle.
constexpr float ROUND_TOLERANCE = 1e-3f;

bool Alike(float a, float b)
{
    return std::abs(a - b) <= ROUND_TOLERANCE * std::max({std::abs(a), std::abs(b), 1.0f});
}

/// Whether a part's outline on the floor plan is a circle, once it is scaled so.
bool IsRound(const Primitive& form, float acrossScale, float deepScale)
{
    switch (form.Kind)
    {
    case PrimitiveKind::Sphere:
    case PrimitiveKind::Dome:
        return Alike(form.Size.x * acrossScale, form.Size.z * deepScale);
    case PrimitiveKind::Capsule:
    case PrimitiveKind::Cylinder:
    case PrimitiveKind::Torus:
    case PrimitiveKind::Disc:
        return Alike(acrossScale, deepScale);
    default:
        return false;
    }
}

Bounds LocalBounds(const Primitive& form)
{
    Bounds bounds;
    for (const Surface::Point& point : Tessellate(form, 1).Points)
        bounds.Add(point.Position);
    return bounds;
}

/// The upright box round a tilted part.
Shape AroundTilted(const Bounds& local, const Mat4& world)
{
    Bounds placed;
    for (int corner = 0; corner < 8; ++corner)
        placed.Add(Vec3(world * Vec4(local.Corner(corner), 1)));
    return {placed.Center(), placed.Size() / 2.0f};
}

/// The bits of a number, so that forms that differ in any way are told apart.
std::uint32_t Bits(float number)
{
    return std::bit_cast<std::uint32_t>(number);
}

Shape OutlineOf(const ModelPart& part, const Mat4& object, PartBounds* known)
{
    Bounds local;
    if (!known)
        local = LocalBounds(part.Form);
    else if (const auto [found, isNew] = known->try_emplace(part.Form); isNew)
        local = found->second = LocalBounds(part.Form);
    else
        local = found->second;
    if (local.IsEmpty())
        return {Vec3(object[3]), Vec3(0)};

    const Mat4 world = object * part.Placement;
    const Vec3 up = world[1];
    if (std::abs(glm::normalize(up).y) < UPRIGHT)
        return AroundTilted(local, world);

    const Vec3 across = world[0];
    const Vec3 deep = world[2];
    const Vec3 half = local.Size() / 2.0f * Vec3(glm::length(across), glm::length(up), glm::length(deep));
    Shape shape{Vec3(world * Vec4(local.Center(), 1)), half, 0, glm::normalize(ToPlan(across))};

    if (IsRound(part.Form, glm::length(across), glm::length(deep)))
    {
        // A round part is its skin alone. A flat one, such as a cushion, is lower than it is wide: its height is then
        // less than its skin's, which leaves HalfSize.y below zero so that Top() and Bottom() stay true.
        shape.Radius = std::max(half.x, half.z);
        shape.HalfSize = {0, half.y - shape.Radius, 0};
    }
    else if (part.Form.Kind == PrimitiveKind::Box && part.Form.Round > 0)
    {
        const float scale = std::min(glm::length(across), glm::length(deep));
        shape.Radius = std::min({part.Form.Round * scale, half.x, half.z});
        shape.HalfSize = half - shape.Radius;
    }
    return shape;
}

} // namespace

bool FormOrder::operator()(const Primitive& first, const Primitive& second) const
{
    const auto values = [](const Primitive& form) {
        return std::tuple(form.Kind, Bits(form.Size.x), Bits(form.Size.y), Bits(form.Size.z), Bits(form.Round),
                          form.Sides, form.Corners.size());
    };
    if (values(first) != values(second))
        return values(first) < values(second);
    const auto bits = [](Vec2 corner) { return std::pair(Bits(corner.x), Bits(corner.y)); };
    return std::ranges::lexicographical_compare(first.Corners, second.Corners, {}, bits, bits);
}

std::vector<Shape> DrawnShapes(const MeshRenderer& renderer, PartBounds* known)
{
    std::vector<Shape> shapes;
    if (!renderer.Mesh)
        return shapes;

    const Mat4& object = renderer.Object().WorldMatrix();
    shapes.reserve(renderer.Mesh->Parts.size());
    for (const ModelPart& part : renderer.Mesh->Parts)
        shapes.push_back(OutlineOf(part, object, known));
    return shapes;
}

std::vector<DrawnPart> DrawnPartsUnder(const SceneObject& root)
{
    std::vector<DrawnPart> parts;
    PartBounds known;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>())
    {
        if (!renderer->IsActiveAndEnabled() || dynamic_cast<const SkinnedMeshRenderer*>(renderer))
            continue;
        for (const Shape& outline : DrawnShapes(*renderer, &known))
            parts.push_back({renderer, outline});
    }
    return parts;
}

} // namespace cellblock
