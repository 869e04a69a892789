/*
 * Sorts the pieces of still models into patches of the ground and merges each patch into one mesh.
 * Keep must be called for each shown model before EndFrame, which drops the models not told of and
 * rebuilds the stale patches; the drawing methods then read the result. Merge and Unmerge only
 * mark patches as stale, and Rebuild alone makes meshes. Cached meshes are held by pointer and
 * read again at a rebuild, so they must outlive their items.
 */
#include "engine/render/StillScenery.h"

#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <cmath>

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

/// A patch is wider than the view, which often takes in only a part of it.
constexpr float STRIP_WIDTH = 0.5f;

} // namespace

bool StillScenery::Keep(std::uint32_t serial, const CachedMesh& mesh, const Mat4& placement, Color tint)
{
    // A new serial starts with its count at 10, so the increment below takes it to 11 and it is
    // merged in this same call. A changed model starts from 0, reaches 1 in the call that changed
    // it, and is merged ten unchanged calls later.
    Item& item = _items.try_emplace(serial, Item{&mesh, placement, tint, FRAMES_TO_SETTLE}).first->second;
    if (item.Mesh != &mesh || item.Placement != placement || item.Tint != tint)
    {
        // Comes before the overwrite, since Invalidate needs the old mesh and placement to report
        // the place that the model leaves. The fresh item has an empty extent, so the boxes below
        // are worked out anew.
        Unmerge(item);
        item = {&mesh, placement, tint};
    }
    if (item.Extent.IsEmpty())
    {
        // Sheared here because MayCover takes boxes as they are, while the planes that Sees tests
        // hold the shear already.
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
    const auto sees = [&view](const Strip& strip) { return view.Sees(strip.Extent); };
    for (const auto& [key, patch] : _patches)
    {
        if (!view.Sees(patch.Extent))
            continue;
        if (pass != MeshPass::Opaque)
        {
            // Few, and blended in the order of their models, in a single strip.
            patch.Mesh.Draw(pass, 1, stats);
            continue;
        }

        // What lies between the first strip in view and the last is drawn too: the view is all of one piece.
        const auto first = std::ranges::find_if(patch.Strips, sees);
        if (first == patch.Strips.end())
            continue;
        const auto last = std::ranges::find_if(patch.Strips.rbegin(), patch.Strips.rend(), sees);
        // A strip stores only its end, so the part starts where the strip before it ends. With
        // ends 30, 72 and 90 and the last two in view, indices 30 to 90 are drawn.
        patch.Mesh.DrawPart(pass, first == patch.Strips.begin() ? 0 : std::prev(first)->OpaqueEnd, last->OpaqueEnd, 1,
                            stats);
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
    // Rounds down, so that cells on both sides of zero stay apart. An opaque piece centred at x 8,
    // z -1 gets 8 / 3.5, so 2, and -1 / 3.7, so -1: its key is Detail, -1, 2.
    const glm::ivec2 cell = glm::floor(Vec2(box.Center().x, box.Center().z) / size);
    return {piece.Translucent ? PatchKind::Translucent : PatchKind::Detail, cell.y, cell.x};
}

void StillScenery::Merge(Item& item)
{
    for (const TriangleMesh::Piece& piece : item.Mesh->Triangles.Pieces)
        item.Patches.push_back(PatchOf(piece, item.Placement));
    // Comes last, because it reads the patches just listed. They stand in the order of the mesh's
    // pieces, and Rebuild pairs the two by index.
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
    // An item that is not merged is in no patch, so its moves change nothing here.
    if (!item.Patches.empty())
        _changed.Add(item.Mesh->Triangles.Extent.Transformed(item.Placement));
}

void StillScenery::Rebuild()
{
    struct Placed
    {
        int Strip = 0;
        const Item* Owner = nullptr;
        const TriangleMesh::Piece* Piece = nullptr;
    };

    std::map<PatchKey, std::vector<Placed>> pieces;
    // Each stale key gets an entry even if no piece is left for it, so that an emptied patch is
    // uploaded empty.
    for (const PatchKey& key : std::exchange(_stale, {}))
        pieces[key];

    for (const auto& [serial, item] : _items)
    {
        const std::vector<TriangleMesh::Piece>& source = item.Mesh->Triangles.Pieces;
        for (std::size_t i = 0; i < item.Patches.size(); ++i)
        {
            if (const auto patch = pieces.find(item.Patches[i]); patch != pieces.end())
            {
                const float x = source[i].Extent.Transformed(item.Placement).Center().x;
                // At x 1.3 the strip is 2, and at -0.2 it is -1. Translucent pieces share strip 0,
                // so the sort leaves their order alone.
                const int strip = source[i].Translucent ? 0 : static_cast<int>(std::floor(x / STRIP_WIDTH));
                patch->second.push_back({strip, &item, &source[i]});
            }
        }
    }

    for (auto& [key, placed] : pieces)
    {
        // Stable, so that the pieces of each strip keep the order in which they are drawn.
        std::ranges::stable_sort(placed, {}, &Placed::Strip);
        TriangleMesh mesh;
        Patch& patch = _patches[key];
        patch.Strips.clear();
        for (std::size_t i = 0; i < placed.size(); ++i)
        {
            const auto& [strip, item, piece] = placed[i];
            if (i == 0 || placed[i - 1].Strip != strip)
                patch.Strips.emplace_back();
            mesh.Append(item->Mesh->Triangles, *piece, item->Placement, item->Tint);
            patch.Strips.back().Extent.Add(piece->Extent.Transformed(item->Placement));
            // Overwritten after each piece, so it ends up as the count after the strip's last one.
            patch.Strips.back().OpaqueEnd = static_cast<int>(mesh.OpaqueIndices.size());
        }
        patch.Mesh.Upload(mesh);
        patch.Extent = mesh.Extent;
    }
}

} // namespace cellblock
