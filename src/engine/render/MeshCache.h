#pragma once

#include "engine/graphics/Palette.h"
#include "engine/graphics/TriangleMesh.h"
#include "engine/render/GpuMesh.h"

#include <list>
#include <optional>
#include <unordered_map>

namespace cellblock
{

/// The triangles of a model in one palette.
class CachedMesh
{
public:
    const Model& Source;
    const Palette Colors;
    const TriangleMesh Triangles;

    CachedMesh(const Model& model, const Palette& palette);

    /// Uploaded on first use: a mesh that is only ever merged is not needed there.
    const GpuMesh& OnGpu() const;

private:
    mutable std::optional<GpuMesh> _gpu;
};

/// Builds each mesh once, and keeps it.
class MeshCache
{
public:
    const CachedMesh& Get(const Model& model, const Palette& palette = {});

private:
    std::unordered_map<const Model*, std::list<CachedMesh>> _meshes;
};

} // namespace cellblock
