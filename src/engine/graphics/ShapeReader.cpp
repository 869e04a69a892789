/*
 * Builds a shape from data, driven by a table with one row for each key. ReadShape finds the row,
 * ReadNumbers checks the values against its limits, and the row's function turns them into a shape
 * with its placement. Optional rounding and side count are read last, onto the finished shape. A
 * new shape needs a row whose least count covers every number its function reads without a size
 * test.
 */
#include "engine/graphics/ShapeReader.h"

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

PlacedShape Centered(ShapeKind kind, Vec3 size)
{
    return {{kind, size}, Mat4(1), size.y / 2};
}

Vec3 Radii(const Numbers& n)
{
    // A lone number is both front and back, so 0.5 becomes 0.5, 0.5, 0.5; a pair of 0.2 and 1
    // becomes 0.2, 1, 0.2.
    return n.size() == 3 ? Vec3(n[0], n[1], n[2]) : Vec3(n.front(), n.back(), n.front());
}

PlacedShape Block(const Numbers& n)
{
    const Vec3 from{n[0], n[1], n[2]};
    const Vec3 to{n[3], n[4], n[5]};
    // Corners at -1 and 3 on an axis give an edge of 4 centred on 1, in whichever order they are
    // written.
    return {{ShapeKind::Box, glm::abs(to - from)}, glm::translate(Mat4(1), (from + to) / 2.0f)};
}

PlacedShape Between(ShapeKind kind, const Numbers& n)
{
    const Vec3 from{n[1], n[2], n[3]};
    const Vec3 to{n[4], n[5], n[6]};
    // Only a capsule grows by its radius at both ends; a cylinder stops at the points themselves.
    const float length = glm::distance(from, to) + (kind == ShapeKind::Capsule ? 2 * n[0] : 0);
    // Turns the shape's y axis onto the line. Equal points would normalize a zero vector, so they
    // leave it upright.
    const Quat turn = IsZero(to - from) ? NO_ROTATION : Quat(UP, glm::normalize(to - from));
    return {{kind, {n[0], length, n[0]}}, glm::translate(Mat4(1), (from + to) / 2.0f) * glm::mat4_cast(turn)};
}

PlacedShape Prism(const Numbers& n)
{
    PlacedShape shape = Centered(ShapeKind::Prism, {0, n[0], 0});
    // Starts at 2 because each corner takes the number before i as x and number i as z; the height
    // holds place 0.
    for (std::size_t i = 2; i < n.size(); i += 2)
        shape.Form.Corners.emplace_back(n[i - 1], n[i]);
    return shape;
}

PlacedShape Star(const Numbers& n)
{
    PlacedShape shape = Centered(ShapeKind::Prism, {0, n[1], 0});
    for (int i = 0; i < 2 * STAR_POINTS; ++i)
    {
        const Vec3 tip = FromYaw(180.0f * static_cast<float>(i) / STAR_POINTS) * FORWARD * n[0];
        // Even corners are tips and odd ones the waist between them, so for a radius of 1 the
        // outline alternates between 1 and 0.48.
        shape.Form.Corners.push_back(Vec2(tip.x, tip.z) * (i % 2 == 0 ? 1 : STAR_WAIST));
    }
    return shape;
}

struct ShapeSyntax
{
    std::string_view Key;
    std::size_t MinNumbers;
    std::size_t MaxNumbers;

    /// How many of the numbers, from the first, are lengths that must be above 0.
    std::size_t Lengths;
    PlacedShape (*Make)(const Numbers&);
};

// clang-format off
constexpr ShapeSyntax SHAPES[] = {
    {"box", 3, 3, 3, [](const Numbers& n) { return Centered(ShapeKind::Box, Radii(n)); }},
    {"block", 6, 6, 0, Block},
    {"sphere", 1, 3, 3, [](const Numbers& n) { return PlacedShape{{ShapeKind::Sphere, Radii(n)}, Mat4(1), Radii(n).y}; }},
    {"dome", 1, 3, 3, [](const Numbers& n) { return PlacedShape{{ShapeKind::Dome, Radii(n)}}; }},
    {"capsule", 2, 3, 3, [](const Numbers& n) { return Centered(ShapeKind::Capsule, Radii(n)); }},
    {"cylinder", 2, 3, 3, [](const Numbers& n) { return Centered(ShapeKind::Cylinder, Radii(n)); }},
    {"cone", 2, 2, 2, [](const Numbers& n) { return Centered(ShapeKind::Cylinder, {n[0], n[1], 0}); }},
    {"limb", 7, 7, 1, [](const Numbers& n) { return Between(ShapeKind::Capsule, n); }},
    {"rod", 7, 7, 1, [](const Numbers& n) { return Between(ShapeKind::Cylinder, n); }},
    {"torus", 2, 2, 2, [](const Numbers& n) { return PlacedShape{{ShapeKind::Torus, Radii(n)}, Mat4(1), n[1]}; }},
    {"prism", 7, 65, 1, Prism},
    {"star", 2, 2, 2, Star},
    {"quad", 2, 2, 2, [](const Numbers& n) { return Centered(ShapeKind::Quad, {n[0], 0, n[1]}); }},
    {"disc", 1, 2, 1, [](const Numbers& n) { return PlacedShape{{ShapeKind::Disc, {n[0], n.size() > 1 ? n[1] : 0, 0}}}; }},
    {"shade", 2, 2, 0, [](const Numbers& n) { return Centered(ShapeKind::Shade, {n[0], 0, n[1]}); }},
};
// clang-format on

Numbers ReadNumbers(const DataNode& node, const ShapeSyntax& syntax)
{
    Numbers numbers;
    // A bare number counts as a list of one, so a sphere can be written with just its radius.
    for (const DataNode& item : node.IsList() ? node.Items() : std::vector{node})
    {
        numbers.push_back(static_cast<float>(item.AsNumber()));
        if (numbers.size() <= syntax.Lengths && numbers.back() <= 0)
            item.Fail("expected a length above 0");
    }
    if (numbers.size() < syntax.MinNumbers || numbers.size() > syntax.MaxNumbers)
        node.Fail("the wrong count of numbers for this shape");
    return numbers;
}

} // namespace

std::optional<PlacedShape> ReadShape(Fields& fields)
{
    for (const ShapeSyntax& syntax : SHAPES)
    {
        std::optional<DataNode> node;
        fields.Optional(syntax.Key, node);
        if (!node)
            continue;

        // Runs before round and sides are read, so those fields override what the function set.
        PlacedShape shape = syntax.Make(ReadNumbers(*node, syntax));
        fields.Optional("round", shape.Form.Round);
        fields.Optional("sides", shape.Form.Sides);
        fields.Check(shape.Form.Sides <= MAX_SIDES, "sides", "too many sides");
        return shape;
    }
    return std::nullopt;
}

} // namespace cellblock
