#pragma once

#include "engine/graphics/Model.h"
#include "engine/render/MeshCache.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace cellblock
{

class GlProgram;

/// How one copy of a moving model is shown.
struct Instance
{
    /// One matrix for each bone, or a single one for a model without a rig.
    std::span<const Mat4> Placements;
    Color Tint;
    float Shear = 0;
    std::array<Color, Model::MAX_VARIED> Varied;
};

/// A run of the opaque indices of a mesh.
struct IndexRange
{
    int First = std::numeric_limits<int>::max();
    int End = 0;

    bool IsEmpty() const { return First >= End; }
    bool Holds(int first, int count) const { return first >= First && first + count <= End; }

    /// Takes in another, and what lies between them.
    void Add(IndexRange other)
    {
        First = std::min(First, other.First);
        End = std::max(End, other.End);
    }
};

/// The moving models of one frame, gathered so that all copies of a mesh take one draw call. The shader reads each
/// copy's colours and matrices from a texture, one for all of them.
///
/// A copy may mark the stencil where it is seen, and copies of a mesh that mark it alike share a call. A ghost is a
/// copy drawn again over what covers it, after the rest.
class InstanceBatches
{
public:
    static constexpr int TEXTURE_WIDTH = 1024;

    InstanceBatches();

    void Clear();
    void Add(const CachedMesh& mesh, const Instance& instance, std::uint8_t mark = 0);

    /// Adds a copy that marks the stencil so where it is seen, in the batch of the copies of its mesh that mark
    /// nothing, which then mark it so too: it costs no call of its own.
    void AddMarkingAll(const CachedMesh& mesh, const Instance& instance, std::uint8_t mark);

    /// Of the opaque part, draws only what lies within `opaque` in every ghost of the mesh that marks alike.
    void AddGhost(const CachedMesh& mesh, const Instance& instance, std::uint8_t mark, IndexRange opaque);
    bool HasGhosts() const { return _hasGhosts; }

    /// Fills the texture, and leaves it bound to the active unit.
    void Upload();

    /// Draws what is not a ghost of the copies added with that mark. In the opaque pass each batch sets what it marks
    /// as the stencil's reference, and leaves it at 0.
    void Draw(MeshPass pass, std::uint8_t mark, const GlProgram& program, DrawStats& stats) const;

    /// Draws the ghosts that mark the stencil so, as the stencil is set.
    void DrawGhosts(std::uint8_t mark, const GlProgram& program, DrawStats& stats) const;

private:
    struct Batch
    {
        const CachedMesh* Mesh = nullptr;
        bool Fading = false;
        std::uint8_t Mark = 0;
        bool IsGhost = false;

        /// Added to the mark of every copy by one that marks them all.
        std::uint8_t SharedMark = 0;
        int Count = 0;
        IndexRange Opaque;
        int FirstTexel = 0;
        std::vector<Vec4> Texels;
    };

    static IndexRange WholeOf(const CachedMesh& mesh);
    Batch& BatchOf(const CachedMesh& mesh, bool fading, std::uint8_t mark, bool isGhost);
    void Add(Batch& batch, const Instance& instance, IndexRange opaque);
    void Draw(const Batch& batch, MeshPass pass, const GlProgram& program, DrawStats& stats) const;

    std::vector<Batch> _batches;
    std::vector<Vec4> _texels;
    bool _hasGhosts = false;
    GlTexture _texture;
};

} // namespace cellblock
