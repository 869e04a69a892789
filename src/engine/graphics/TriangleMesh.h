#pragma once

#include "engine/base/Color.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace cellblock
{

struct Model;
struct Palette;

/// An upright box round some points; empty until one is added.
struct Bounds
{
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Corner(int index) const;
    void Add(Vec3 point);
    void Add(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

enum class Shading : std::uint8_t
{
    Lit,
    Unlit,
    Outline,
};

struct MeshVertex
{
    Vec3 Position;

    /// The gloss is in w.
    glm::i8vec4 Normal;
    glm::u8vec4 Paint;
    std::uint8_t Bone = 0;

    /// Which of the model's varied colours stands in for the paint, counted from 1.
    std::uint8_t VariedColor = 0;
    Shading Style = Shading::Lit;
    std::uint8_t Padding = 0;
};

/// The triangles of a model in some colours, or of many merged.
struct TriangleMesh
{
    /// What one part of the model became.
    struct Piece
    {
        std::uint32_t FirstVertex = 0;
        std::uint32_t VertexCount = 0;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        bool Translucent = false;

        /// The bone that moves it, in a model with a rig.
        std::uint8_t Bone = 0;
        Bounds Extent;
    };

    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> OpaqueIndices;
    std::vector<std::uint32_t> TranslucentIndices;
    std::vector<Piece> Pieces;
    Bounds Extent;

    static TriangleMesh Build(const Model& model, const Palette& palette);

    /// Copies a piece of another mesh to its place in this one.
    void Append(const TriangleMesh& source, const Piece& piece, const Mat4& placement, Color tint);
};

} // namespace cellblock
