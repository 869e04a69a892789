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

private:
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    int _opaqueCount = 0;
    int _translucentCount = 0;
};

} // namespace cellblock
