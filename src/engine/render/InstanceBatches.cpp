/*
 * Gathers copies of meshes into batches, packs their colours and matrices into one float texture,
 * and draws each batch with one instanced call. A frame runs Clear, the adding calls, Upload, then
 * the draws, because Upload settles where each batch starts in the texture and the draws pass that
 * start to the shader. Clear empties the batches but keeps them, so later frames reuse their
 * memory.
 */
#include "engine/render/InstanceBatches.h"

#include "engine/animation/Rig.h"
#include "engine/render/GlProgram.h"

#include <algorithm>

namespace cellblock
{

InstanceBatches::InstanceBatches()
{
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The default minifying filter needs mipmaps, which this texture never gets, and GLES 3.0 does
    // not promise filtering for 32-bit floats.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void InstanceBatches::Clear()
{
    for (Batch& batch : _batches)
    {
        batch.Count = 0;
        // Back to the empty range, whose First is the largest int, so the first range added is
        // taken as it is.
        batch.Opaque = {};
        batch.SharedMark = 0;
        batch.Texels.clear();
    }
    _hasGhosts = false;
}

void InstanceBatches::Add(const CachedMesh& mesh, const Instance& instance, std::uint8_t mark)
{
    Add(BatchOf(mesh, instance.Tint.A < 1, mark, false), instance, WholeOf(mesh));
}

void InstanceBatches::AddMarkingAll(const CachedMesh& mesh, const Instance& instance, std::uint8_t mark)
{
    Batch& batch = BatchOf(mesh, instance.Tint.A < 1, 0, false);
    batch.SharedMark |= mark;
    Add(batch, instance, WholeOf(mesh));
}

void InstanceBatches::AddGhost(const CachedMesh& mesh, const Instance& instance, std::uint8_t mark, IndexRange opaque)
{
    Add(BatchOf(mesh, instance.Tint.A < 1, mark, true), instance, opaque);
    _hasGhosts = true;
}

IndexRange InstanceBatches::WholeOf(const CachedMesh& mesh)
{
    return {0, static_cast<int>(mesh.Triangles.OpaqueIndices.size())};
}

InstanceBatches::Batch& InstanceBatches::BatchOf(const CachedMesh& mesh, bool fading, std::uint8_t mark, bool isGhost)
{
    // All four values must match, as they decide how a batch is drawn. An insertion may move the
    // batches, so the returned reference holds only until the next call.
    auto batch = std::ranges::find_if(_batches, [&](const Batch& b) {
        return b.Mesh == &mesh && b.Fading == fading && b.Mark == mark && b.IsGhost == isGhost;
    });
    if (batch == _batches.end())
        batch = _batches.insert(batch, {&mesh, fading, mark, isGhost});
    return *batch;
}

void InstanceBatches::Add(Batch& batch, const Instance& instance, IndexRange opaque)
{
    ++batch.Count;
    batch.Opaque.Add(opaque);
    // Every copy in a batch writes the same number of texels in the same order: tint, varied
    // colours with the shear as alpha, then three per bone. Draw relies on this when it divides by
    // the count.
    batch.Texels.push_back(instance.Tint.ToVec4());
    for (const Color& color : instance.Varied)
        batch.Texels.push_back(color.WithAlpha(instance.Shear).ToVec4());

    const Model& model = batch.Mesh->Source;
    const std::size_t bones = model.Skeleton ? model.Skeleton->Bones.size() : 1;
    for (std::size_t bone = 0; bone < bones; ++bone)
    {
        // Missing placements repeat the last one, so at least one is required. GLM stores columns,
        // so transposing makes the rows addressable, and only the first three are kept.
        const Mat4 rows = glm::transpose(instance.Placements[std::min(bone, instance.Placements.size() - 1)]);
        batch.Texels.insert(batch.Texels.end(), {rows[0], rows[1], rows[2]});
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

    // The upload reads full rows, so the end is padded: 2500 texels make 3 rows, or 3072 texels.
    // The extra row also keeps the height at 1 when there is nothing to draw.
    const int rows = static_cast<int>(_texels.size()) / TEXTURE_WIDTH + 1;
    _texels.resize(static_cast<std::size_t>(rows) * TEXTURE_WIDTH);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, TEXTURE_WIDTH, rows, 0, GL_RGBA, GL_FLOAT, _texels.data());
}

void InstanceBatches::Draw(MeshPass pass, std::uint8_t mark, const GlProgram& program, DrawStats& stats) const
{
    std::uint8_t reference = 0;
    for (const Batch& batch : _batches)
    {
        if (batch.IsGhost || batch.Mark != mark || batch.Count == 0 || (batch.Fading && pass == MeshPass::Opaque))
            continue;
        // The reference is set only when it changes, which counts on it being 0 on entry. A mark
        // of 1 with a shared mark of 2 gives 3.
        if (pass == MeshPass::Opaque && (batch.Mark | batch.SharedMark) != reference)
        {
            reference = batch.Mark | batch.SharedMark;
            glStencilFunc(GL_ALWAYS, reference, 0xFF);
        }
        Draw(batch, pass, program, stats);
    }
    if (reference != 0)
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
}

void InstanceBatches::DrawGhosts(std::uint8_t mark, const GlProgram& program, DrawStats& stats) const
{
    for (const Batch& batch : _batches)
    {
        if (batch.IsGhost && batch.Mark == mark && batch.Count > 0 && !batch.Fading)
            Draw(batch, MeshPass::Opaque, program, stats);
    }
}

void InstanceBatches::Draw(const Batch& batch, MeshPass pass, const GlProgram& program, DrawStats& stats) const
{
    program.Set("firstTexel", batch.FirstTexel);
    program.Set("texelsPerInstance", static_cast<int>(batch.Texels.size()) / batch.Count);
    // Only the opaque pass narrows to the batch's index range; a fading batch skips that pass and
    // is drawn here with both parts at once.
    if (pass == MeshPass::Opaque)
        batch.Mesh->OnGpu().DrawPart(pass, batch.Opaque.First, batch.Opaque.End, batch.Count, stats);
    else
        batch.Mesh->OnGpu().Draw(batch.Fading ? MeshPass::Whole : pass, batch.Count, stats);
}

} // namespace cellblock
