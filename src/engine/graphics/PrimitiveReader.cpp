/*
 * Reads a shape from the fields of a data object by trying the keys of a table in turn. The
 * matching row checks the numbers and passes them to its maker, which returns the shape, a
 * placement and a depth; round and sides are then laid over the result. The makers index the
 * numbers without checking, so a row's limits must cover what its maker reads.
 */
#include "engine/graphics/PrimitiveReader.h"

#include "engine/data/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cellblock
{

namespace
{

using Numbers = std::vector<float>;

constexpr int MAX_SIDES = 64;
constexpr int STAR_POINTS = 5;
constexpr float STAR_WAIST = 0.48f;

// For shapes whose second size is their height, so half of it lies below the centre.
PlacedPrimitive Centered(PrimitiveKind kind, Vec3 size)
{
    return {{kind, size}, Mat4(1), size.y / 2};
}

// One number serves for all three; two, such as 0.2 and 1, become 0.2, 1, 0.2, so the upper radius
// equals the lower.
Vec3 Radii(const Numbers& n)
{
    return n.size() == 3 ? Vec3(n[0], n[1], n[2]) : Vec3(n.front(), n.back(), n.front());
}

PlacedPrimitive Block(const Numbers& n)
{
    // The corners may come in either order: abs keeps the edges positive.
    const Vec3 from{n[0], n[1], n[2]};
    const Vec3 to{n[3], n[4], n[5]};
    return {{PrimitiveKind::Box, glm::abs(to - from)}, glm::translate(Mat4(1), (from + to) / 2.0f)};
}

PlacedPrimitive Between(PrimitiveKind kind, const Numbers& n)
{
    const Vec3 from{n[1], n[2], n[3]};
    const Vec3 to{n[4], n[5], n[6]};
    // The given points are the centres of a capsule's round ends, so points 1 apart with radius
    // 0.1 give a height of 1.2.
    const float length = glm::distance(from, to) + (kind == PrimitiveKind::Capsule ? 2 * n[0] : 0);
    // Equal points have no direction to normalize.
    const Quat turn = IsZero(to - from) ? NO_ROTATION : Quat(UP, glm::normalize(to - from));
    return {{kind, {n[0], length, n[0]}}, glm::translate(Mat4(1), (from + to) / 2.0f) * glm::mat4_cast(turn)};
}

PlacedPrimitive Prism(const Numbers& n)
{
    PlacedPrimitive shape = Centered(PrimitiveKind::Prism, {0, n[0], 0});
    // After the height come pairs of x and z, so 7 numbers make three corners and 65 make 32.
    for (std::size_t i = 2; i < n.size(); i += 2)
        shape.Form.Corners.emplace_back(n[i - 1], n[i]);
    return shape;
}

PlacedPrimitive Star(const Numbers& n)
{
    PlacedPrimitive shape = Centered(PrimitiveKind::Prism, {0, n[1], 0});
    for (int i = 0; i < 2 * STAR_POINTS; ++i)
    {
        // Ten corners stand 36 degrees apart, with the odd ones drawn in to 0.48 of the radius.
        const Vec3 tip = FromYaw(180.0f * static_cast<float>(i) / STAR_POINTS) * FORWARD * n[0];
        shape.Form.Corners.push_back(Vec2(tip.x, tip.z) * (i % 2 == 0 ? 1 : STAR_WAIST));
    }
    return shape;
}

struct PrimitiveSyntax
{
    std::string_view Key;
    std::size_t MinNumbers;
    std::size_t MaxNumbers;

    /// How many of the numbers, from the first, are lengths that must be above 0.
    std::size_t Lengths;
    PlacedPrimitive (*Make)(const Numbers&);
};

// clang-format off
constexpr PrimitiveSyntax SHAPES[] = {
    {"box", 3, 3, 3, [](const Numbers& n) { return Centered(PrimitiveKind::Box, Radii(n)); }},
    {"block", 6, 6, 0, Block},
    {"sphere", 1, 3, 3, [](const Numbers& n) { return PlacedPrimitive{{PrimitiveKind::Sphere, Radii(n)}, Mat4(1), Radii(n).y}; }},
    {"dome", 1, 3, 3, [](const Numbers& n) { return PlacedPrimitive{{PrimitiveKind::Dome, Radii(n)}}; }},
    {"capsule", 2, 3, 3, [](const Numbers& n) { return Centered(PrimitiveKind::Capsule, Radii(n)); }},
    {"cylinder", 2, 3, 3, [](const Numbers& n) { return Centered(PrimitiveKind::Cylinder, Radii(n)); }},
    {"cone", 2, 2, 2, [](const Numbers& n) { return Centered(PrimitiveKind::Cylinder, {n[0], n[1], 0}); }},
    {"limb", 7, 7, 1, [](const Numbers& n) { return Between(PrimitiveKind::Capsule, n); }},
    {"rod", 7, 7, 1, [](const Numbers& n) { return Between(PrimitiveKind::Cylinder, n); }},
    {"torus", 2, 2, 2, [](const Numbers& n) { return PlacedPrimitive{{PrimitiveKind::Torus, Radii(n)}, Mat4(1), n[1]}; }},
    {"prism", 7, 65, 1, Prism},
    {"star", 2, 2, 2, Star},
    {"quad", 2, 2, 2, [](const Numbers& n) { return Centered(PrimitiveKind::Quad, {n[0], 0, n[1]}); }},
    {"disc", 1, 2, 1, [](const Numbers& n) { return PlacedPrimitive{{PrimitiveKind::Disc, {n[0], n.size() > 1 ? n[1] : 0, 0}}}; }},
    {"shade", 2, 2, 0, [](const Numbers& n) { return Centered(PrimitiveKind::Shade, {n[0], 0, n[1]}); }},
};
// clang-format on

Numbers ReadNumbers(const DataNode& node, const PrimitiveSyntax& syntax)
{
    Numbers numbers;
    for (const DataNode& item : node.IsList() ? node.Items() : std::vector{node})
    {
        numbers.push_back(static_cast<float>(item.AsNumber()));
        // Counts the number just added, so a limb, with one length, may have negative coordinates.
        if (numbers.size() <= syntax.Lengths && numbers.back() <= 0)
            item.Fail("expected a length above 0");
    }
    if (numbers.size() < syntax.MinNumbers || numbers.size() > syntax.MaxNumbers)
        node.Fail("the wrong count of numbers for this shape");
    return numbers;
}

} // namespace

std::optional<PlacedPrimitive> ReadPrimitive(Fields& fields)
{
    // The first key found in table order wins; later shape keys are not looked at.
    for (const PrimitiveSyntax& syntax : SHAPES)
    {
        std::optional<DataNode> node;
        fields.Optional(syntax.Key, node);
        if (!node)
            continue;

        PlacedPrimitive shape = syntax.Make(ReadNumbers(*node, syntax));
        fields.Optional("round", shape.Form.Round);
        fields.Optional("sides", shape.Form.Sides);
        fields.Check(shape.Form.Sides <= MAX_SIDES, "sides", "too many sides");
        return shape;
    }
    return std::nullopt;
}

} // namespace cellblock
