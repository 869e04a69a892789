#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/GlObject.h"

namespace cellblock
{

struct TriangleMesh;

enum class MeshPass
{
    Opaque,
    Translucent,

    /// Both at once, for a model that is fading.
    Whole,
};

/// A mesh in the graphics card's memory.
class GpuMesh
{
public:
    void Upload(const TriangleMesh& mesh);
    void Draw(MeshPass pass, int instances, DrawStats& stats) const;

    /// Draws the indices from `first` to `end` of the opaque or the translucent ones.
    void DrawPart(MeshPass pass, int first, int end, int instances, DrawStats& stats) const;

private:
    void DrawIndices(int first, int count, int instances, DrawStats& stats) const;

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    int _opaqueCount = 0;
    int _translucentCount = 0;
};

} // namespace cellblock
