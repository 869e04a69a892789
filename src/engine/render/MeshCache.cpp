/*
 * Finds a mesh by its model's address and then by palette, building it on a miss.
 */
#include "engine/render/MeshCache.h"

#include <algorithm>

namespace cellblock
{

CachedMesh::CachedMesh(const Model& model, const Palette& palette)
    : Source(model), Colors(palette), Triangles(TriangleMesh::Build(model, palette))
{
}

const GpuMesh& CachedMesh::OnGpu() const
{
    if (!_gpu)
        _gpu.emplace().Upload(Triangles);
    return *_gpu;
}

const CachedMesh& MeshCache::Get(const Model& model, const Palette& palette)
{
    // A list never moves its elements, so references handed out earlier survive a later palette.
    std::list<CachedMesh>& meshes = _meshes[&model];
    const auto found = std::ranges::find(meshes, palette, &CachedMesh::Colors);
    return found == meshes.end() ? meshes.emplace_back(model, palette) : *found;
}

} // namespace cellblock
