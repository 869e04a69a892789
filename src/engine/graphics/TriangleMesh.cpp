/*
 * Turns the parts of a model into vertices and two index lists, opaque and translucent, and merges
 * pieces of such meshes into others. Build settles the colour of a part, tessellates it and hands
 * it to AddSurface, which appends the triangles and a Piece that records their ranges. Append
 * reads those ranges to copy a piece under a new placement. Indices count from the start of their
 * own mesh, so both ways shift them.
 */
#include "engine/graphics/TriangleMesh.h"

#include "engine/graphics/Model.h"
#include "engine/graphics/Palette.h"

#include <algorithm>
#include <span>

namespace cellblock
{

namespace
{

constexpr float MAX_SIGNED = 127;
constexpr float MAX_UNSIGNED = 255;

// The length of the normal does not matter, so one that is already packed can be passed again. A
// zero normal has no direction to normalize and becomes UP. For example, (0, 0.6, 0.8) is packed
// as (0, 76, 102).
glm::i8vec4 PackNormal(Vec3 normal, std::int8_t gloss)
{
    return {glm::round(IsZero(normal) ? UP * MAX_SIGNED : glm::normalize(normal) * MAX_SIGNED), gloss};
}

/// Keeps normals at right angles to their surface under any scale; it does not keep their length.
glm::mat3 NormalMatrix(const Mat4& placement)
{
    const glm::mat3 axes(placement);
    // A placement that flattens the part has no inverse, so its plain axes have to do.
    return glm::determinant(axes) == 0 ? axes : glm::transpose(glm::inverse(axes));
}

bool IsMirrored(const Mat4& placement)
{
    return glm::determinant(glm::mat3(placement)) < 0;
}

// Reading the whole list backwards turns every triangle over: 0 1 2 3 4 5 becomes 5 4 3 and 2 1 0.
// The offset may stand for a negative number, since unsigned sums wrap: with 10 vertices here and
// a piece that began at 50, index 52 becomes 12.
template <class Index>
void AppendIndices(std::vector<std::uint32_t>& to, std::span<const Index> from, std::uint32_t offset, bool reversed)
{
    for (std::size_t i = 0; i < from.size(); ++i)
        to.push_back(static_cast<std::uint32_t>(from[reversed ? from.size() - 1 - i : i]) + offset);
}

/// An outline is the part once more, a little larger and inside out.
void AddSurface(TriangleMesh& mesh, const Surface& surface, const ModelPart& part, Color paint, MeshVertex vertex)
{
    const bool isOutline = vertex.Style == Shading::Outline;
    const bool translucent = paint.A < 1 || part.Form.Kind == PrimitiveKind::Shade;
    std::vector<std::uint32_t>& indices = translucent ? mesh.TranslucentIndices : mesh.OpaqueIndices;
    // The sizes are read before anything is appended, so they are where this piece starts.
    TriangleMesh::Piece piece{static_cast<std::uint32_t>(mesh.Vertices.size()),
                              static_cast<std::uint32_t>(surface.Points.size()),
                              static_cast<std::uint32_t>(indices.size()),
                              static_cast<std::uint32_t>(surface.Indices.size()),
                              translucent,
                              vertex.Bone};

    const glm::mat3 normalMatrix = NormalMatrix(part.Placement);
    const auto gloss = static_cast<std::int8_t>(glm::clamp(part.Gloss, 0.0f, 1.0f) * MAX_SIGNED);
    for (const Surface::Point& point : surface.Points)
    {
        // The normal has unit length after the placement, so a scaled part does not get a thicker
        // outline.
        const Vec3 normal = glm::normalize(normalMatrix * point.Normal);
        vertex.Position = Vec3(part.Placement * Vec4(point.Position, 1)) + normal * (isOutline ? part.Outline : 0);
        vertex.Normal = PackNormal(normal, gloss);
        vertex.Paint = glm::round(paint.WithAlpha(paint.A * point.Opacity).ToVec4() * MAX_UNSIGNED);
        mesh.Vertices.push_back(vertex);
        piece.Extent.Add(vertex.Position);
    }

    // A mirrored placement turns the triangles over and so does an outline. A mirrored outline
    // would be turned twice, so it keeps its order.
    AppendIndices<int>(indices, surface.Indices, piece.FirstVertex, IsMirrored(part.Placement) != isOutline);
    mesh.Extent.Add(piece.Extent);
    mesh.Pieces.push_back(piece);
}

} // namespace

Vec3 Bounds::Corner(int index) const
{
    // Bits 0, 1 and 2 choose the greater x, y and z, so 0 to 7 give all eight corners. Index 5 is
    // Max.x, Min.y, Max.z.
    return {index & 1 ? Max.x : Min.x, index & 2 ? Max.y : Min.y, index & 4 ? Max.z : Min.z};
}

void Bounds::Add(Vec3 point)
{
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

// Adding an empty box changes nothing, because its limits lie the wrong way round.
void Bounds::Add(const Bounds& other)
{
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // The reversed limits of an empty box would overflow in Size.
    if (IsEmpty())
        return {};

    const Vec3 center = matrix * Vec4(Center(), 1);
    // With absolute axes each side adds its full share to the new box, whichever way it turns. A
    // box of size (4, 2, 2) after a quarter turn about y gets the half size (1, 1, 2).
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 half = spread * Size() / 2.0f;
    return {center - half, center + half};
}

TriangleMesh TriangleMesh::Build(const Model& model, const Palette& palette)
{
    TriangleMesh mesh;
    for (const ModelPart& part : model.Parts)
    {
        MeshVertex vertex{.Bone = static_cast<std::uint8_t>(part.Bone),
                          .Style = part.Unlit ? Shading::Unlit : Shading::Lit};
        Color paint = part.Paint;
        const auto varied = std::ranges::find(model.Varied, part.ColorName, &Model::VariedColor::Name);
        // The palette wins over the model's varied colours. A varied colour keeps the part's own
        // paint and notes its place from 1, so that 0 can mean none.
        if (const auto replaced = palette.Colors.find(part.ColorName); replaced != palette.Colors.end())
            paint = replaced->second;
        else if (varied != model.Varied.end())
            vertex.VariedColor = static_cast<std::uint8_t>(varied - model.Varied.begin() + 1);

        // The larger of the x and z scales goes to the tessellation; y is left out.
        const float scale = std::max(glm::length(Vec3(part.Placement[0])), glm::length(Vec3(part.Placement[2])));
        const Surface surface = Tessellate(part.Form, scale);
        AddSurface(mesh, surface, part, paint, vertex);
        if (part.Outline > 0)
        {
            vertex.Style = Shading::Outline;
            AddSurface(mesh, surface, part, paint, vertex);
        }
    }
    return mesh;
}

void TriangleMesh::Append(const TriangleMesh& source, const Piece& piece, const Mat4& placement, Color tint)
{
    const auto indices = std::span(piece.Translucent ? source.TranslucentIndices : source.OpaqueIndices);
    AppendIndices(piece.Translucent ? TranslucentIndices : OpaqueIndices,
                  indices.subspan(piece.FirstIndex, piece.IndexCount),
                  static_cast<std::uint32_t>(Vertices.size()) - piece.FirstVertex, IsMirrored(placement));

    const glm::mat3 normalMatrix = NormalMatrix(placement);
    // Each vertex is a copy, so the source stays as it is. The source must be another mesh,
    // because push_back may move the vertices that are being read.
    for (MeshVertex vertex : std::span(source.Vertices).subspan(piece.FirstVertex, piece.VertexCount))
    {
        vertex.Position = placement * Vec4(vertex.Position, 1);
        vertex.Normal = PackNormal(normalMatrix * Vec3(vertex.Normal), vertex.Normal.w);
        vertex.Paint = Vec4(vertex.Paint) * tint.ToVec4();
        Vertices.push_back(vertex);
    }
    // This encloses the turned box rather than the vertices, so it can be roomier than they need.
    // No Piece is recorded for what was appended.
    Extent.Add(piece.Extent.Transformed(placement));
}

} // namespace cellblock
