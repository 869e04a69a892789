#pragma once

#include "engine/graphics/Model.h"
#include "engine/render/MeshCache.h"

#include <algorithm>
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
/// copy's colours and matrices from a texture.
class InstanceBatches
{
public:
    static constexpr int TEXTURE_WIDTH = 1024;

    InstanceBatches();

    void Clear();
    void Add(const CachedMesh& mesh, const Instance& instance);

    /// Of the opaque part, draws only what lies within `opaque` in every copy of the mesh.
    void Add(const CachedMesh& mesh, const Instance& instance, IndexRange opaque);

    /// Fills the texture, and leaves it bound to the active unit.
    void Upload();

    /// Binds the texture as it was last filled.
    void Bind() const;
    void Draw(MeshPass pass, const GlProgram& program, DrawStats& stats) const;

private:
    struct Batch
    {
        const CachedMesh* Mesh = nullptr;
        bool Fading = false;
        int Count = 0;
        IndexRange Opaque;
        int FirstTexel = 0;
        std::vector<Vec4> Texels;
    };

    std::vector<Batch> _batches;
    std::vector<Vec4> _texels;
    GlTexture _texture;
};

} // namespace cellblock
