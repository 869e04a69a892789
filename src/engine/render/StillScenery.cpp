#include "engine/render/StillScenery.h"

#include "engine/render/Viewpoint.h"

namespace cellblock
{

namespace
{

/// Smaller patches cost draw calls, and larger ones triangles that lie out of view.
constexpr Vec2 PATCH_SIZE{3.5f, 3.7f};

/// Translucent pieces are few, so their patches are this many times larger.
constexpr float TRANSLUCENT_PATCH_SCALE = 4;
constexpr float WIDE_PIECE = 2.5f;
constexpr float FLAT = 0.02f;
constexpr int FRAMES_TO_SETTLE = 10;

} // namespace

bool StillScenery::Keep(std::uint32_t serial, const CachedMesh& mesh, const Mat4& placement, Color tint)
{
    Item& item = _items.try_emplace(serial, Item{&mesh, placement, tint, FRAMES_TO_SETTLE}).first->second;
    if (item.Mesh != &mesh || item.Placement != placement || item.Tint != tint)
    {
        Unmerge(item);
        item = {&mesh, placement, tint};
    }
    if (item.Extent.IsEmpty())
    {
        item.Extent = Sheared(mesh.Triangles.Extent.Transformed(placement), PROP_SHEAR);
        for (const TriangleMesh::Piece& piece : mesh.Triangles.Pieces)
        {
            if (!piece.Translucent)
                item.Opaque.push_back(Sheared(piece.Extent.Transformed(placement), PROP_SHEAR));
        }
    }

    item.Seen = true;
    if (item.Patches.empty() && ++item.FramesAtRest > FRAMES_TO_SETTLE)
        Merge(item);
    return !item.Patches.empty();
}

Bounds StillScenery::EndFrame()
{
    for (auto item = _items.begin(); item != _items.end();)
    {
        if (std::exchange(item->second.Seen, false))
        {
            ++item;
        }
        else
        {
            Unmerge(item->second);
            item = _items.erase(item);
        }
    }

    if (!_stale.empty())
        Rebuild();
    return std::exchange(_changed, {});
}

Bounds StillScenery::DetailExtent() const
{
    Bounds extent;
    for (const auto& [key, patch] : _patches)
    {
        if (std::get<PatchKind>(key) == PatchKind::Detail && patch.Extent.Max.y > FLAT)
            extent.Add(patch.Extent);
    }
    return extent;
}

void StillScenery::Draw(MeshPass pass, const Viewpoint& view, DrawStats& stats) const
{
    for (const auto& [key, patch] : _patches)
    {
        if (view.Sees(patch.Extent))
            patch.Mesh.Draw(pass, 1, stats);
    }
}

void StillScenery::GatherCovering(const Bounds& covered, const Viewpoint& view, std::vector<Bounds>& pieces) const
{
    for (const auto& [serial, item] : _items)
    {
        if (!view.MayCover(item.Extent, covered))
            continue;
        for (const Bounds& piece : item.Opaque)
        {
            if (view.MayCover(piece, covered))
                pieces.push_back(piece);
        }
    }
}

void StillScenery::DrawOver(const Bounds& area, DrawStats& stats) const
{
    for (const auto& [key, patch] : _patches)
    {
        const Bounds& box = patch.Extent;
        if (box.Min.x <= area.Max.x && box.Max.x >= area.Min.x && box.Min.z <= area.Max.z && box.Max.z >= area.Min.z)
            patch.Mesh.Draw(MeshPass::Opaque, 1, stats);
    }
}

StillScenery::PatchKey StillScenery::PatchOf(const TriangleMesh::Piece& piece, const Mat4& placement)
{
    const Bounds box = piece.Extent.Transformed(placement);
    if (!piece.Translucent && std::max(box.Size().x, box.Size().z) > WIDE_PIECE)
        return {PatchKind::Wide, 0, 0};

    const Vec2 size = PATCH_SIZE * (piece.Translucent ? TRANSLUCENT_PATCH_SCALE : 1);
    const glm::ivec2 cell = glm::floor(Vec2(box.Center().x, box.Center().z) / size);
    return {piece.Translucent ? PatchKind::Translucent : PatchKind::Detail, cell.y, cell.x};
}

void StillScenery::Merge(Item& item)
{
    for (const TriangleMesh::Piece& piece : item.Mesh->Triangles.Pieces)
        item.Patches.push_back(PatchOf(piece, item.Placement));
    Invalidate(item);
}

void StillScenery::Unmerge(Item& item)
{
    Invalidate(item);
    item.Patches.clear();
}

void StillScenery::Invalidate(const Item& item)
{
    _stale.insert(item.Patches.begin(), item.Patches.end());
    if (!item.Patches.empty())
        _changed.Add(item.Mesh->Triangles.Extent.Transformed(item.Placement));
}

void StillScenery::Rebuild()
{
    std::map<PatchKey, TriangleMesh> merged;
    for (const PatchKey& key : std::exchange(_stale, {}))
        merged[key];

    for (const auto& [serial, item] : _items)
    {
        const TriangleMesh& source = item.Mesh->Triangles;
        for (std::size_t i = 0; i < item.Patches.size(); ++i)
        {
            if (const auto mesh = merged.find(item.Patches[i]); mesh != merged.end())
                mesh->second.Append(source, source.Pieces[i], item.Placement, item.Tint);
        }
    }

    for (const auto& [key, mesh] : merged)
    {
        _patches[key].Mesh.Upload(mesh);
        _patches[key].Extent = mesh.Extent;
    }
}

} // namespace cellblock
