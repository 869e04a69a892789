#include "engine/render/InstanceBatches.h"

#include "engine/animation/Rig.h"
#include "engine/render/GlProgram.h"

#include <algorithm>

namespace cellblock
{

InstanceBatches::InstanceBatches()
{
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void InstanceBatches::Clear()
{
    for (Batch& batch : _batches)
    {
        batch.Count = 0;
        batch.Opaque = {};
        batch.Texels.clear();
    }
}

void InstanceBatches::Add(const CachedMesh& mesh, const Instance& instance)
{
    Add(mesh, instance, {0, static_cast<int>(mesh.Triangles.OpaqueIndices.size())});
}

void InstanceBatches::Add(const CachedMesh& mesh, const Instance& instance, IndexRange opaque)
{
    const bool fading = instance.Tint.A < 1;
    auto batch = std::ranges::find_if(_batches, [&](const Batch& b) { return b.Mesh == &mesh && b.Fading == fading; });
    if (batch == _batches.end())
        batch = _batches.insert(batch, {&mesh, fading});

    ++batch->Count;
    batch->Opaque.Add(opaque);
    batch->Texels.push_back(instance.Tint.ToVec4());
    for (const Color& color : instance.Varied)
        batch->Texels.push_back(color.WithAlpha(instance.Shear).ToVec4());

    const std::size_t bones = mesh.Source.Skeleton ? mesh.Source.Skeleton->Bones.size() : 1;
    for (std::size_t bone = 0; bone < bones; ++bone)
    {
        const Mat4 rows = glm::transpose(instance.Placements[std::min(bone, instance.Placements.size() - 1)]);
        batch->Texels.insert(batch->Texels.end(), {rows[0], rows[1], rows[2]});
    }
}

void InstanceBatches::Upload()
{
    _texels.clear();
    for (Batch& batch : _batches)
    {
        batch.FirstTexel = static_cast<int>(_texels.size());
        _texels.insert(_texels.end(), batch.Texels.begin(), batch.Texels.end());
    }

    const int rows = static_cast<int>(_texels.size()) / TEXTURE_WIDTH + 1;
    _texels.resize(static_cast<std::size_t>(rows) * TEXTURE_WIDTH);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, TEXTURE_WIDTH, rows, 0, GL_RGBA, GL_FLOAT, _texels.data());
}

void InstanceBatches::Bind() const
{
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void InstanceBatches::Draw(MeshPass pass, const GlProgram& program, DrawStats& stats) const
{
    for (const Batch& batch : _batches)
    {
        if (batch.Count == 0 || (batch.Fading && pass == MeshPass::Opaque))
            continue;
        program.Set("firstTexel", batch.FirstTexel);
        program.Set("texelsPerInstance", static_cast<int>(batch.Texels.size()) / batch.Count);
        if (pass == MeshPass::Opaque)
            batch.Mesh->OnGpu().DrawPart(pass, batch.Opaque.First, batch.Opaque.End, batch.Count, stats);
        else
            batch.Mesh->OnGpu().Draw(batch.Fading ? MeshPass::Whole : pass, batch.Count, stats);
    }
}

} // namespace cellblock
