#pragma once

#include "engine/graphics/Model.h"
#include "engine/render/MeshCache.h"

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

/// The moving models of one frame, gathered so that all copies of a mesh take one draw call. The shader reads each
/// copy's colours and matrices from a texture.
class InstanceBatches
{
public:
    static constexpr int TEXTURE_WIDTH = 1024;

    InstanceBatches();

    void Clear();
    void Add(const CachedMesh& mesh, const Instance& instance);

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
        int FirstTexel = 0;
        std::vector<Vec4> Texels;
    };

    std::vector<Batch> _batches;
    std::vector<Vec4> _texels;
    GlTexture _texture;
};

} // namespace cellblock
