#pragma once

#include "engine/render/MeshCache.h"

#include <map>
#include <set>
#include <span>

namespace cellblock
{

class Viewpoint;

/// The still models of a scene, merged into one mesh for each patch of the ground. Only the patches that a change
/// touches are merged again.
class StillScenery
{
public:
    /// Tells of a still model, once in every frame that shows it. False while the model is changing from frame to frame
    /// and has to be drawn as a moving one.
    bool Keep(std::uint32_t serial, const CachedMesh& mesh, const Mat4& placement, Color tint);

    /// Drops the models that this frame did not tell of, and merges. Returns where the scenery has changed.
    Bounds EndFrame();

    /// Round all that stands out of the ground.
    Bounds DetailExtent() const;

    void Draw(MeshPass pass, const Viewpoint& view, DrawStats& stats) const;

    /// Adds the opaque pieces of the models, as they are drawn, that may stand between the eye and any point of the
    /// box: only what is opaque hides what lies behind it.
    void GatherCovering(const Bounds& covered, const Viewpoint& view, std::vector<Bounds>& pieces) const;

    /// Draws the opaque patches that reach into a part of the ground.
    void DrawOver(const Bounds& area, DrawStats& stats) const;

private:
    enum class PatchKind
    {
        Detail,
        Wide,
        Translucent,
    };

    /// The kind, then the row and column: in this order patches are drawn from near to far, and the ground after them.
    using PatchKey = std::tuple<PatchKind, int, int>;

    /// The opaque pieces of a patch whose centres lie in one strip of the ground from north to south, and where their
    /// indices end. A patch holds its strips from west to east, so that those in view are drawn in one call.
    struct Strip
    {
        Bounds Extent;
        int OpaqueEnd = 0;
    };

    struct Patch
    {
        GpuMesh Mesh;
        Bounds Extent;
        std::vector<Strip> Strips;
    };

    struct Item
    {
        const CachedMesh* Mesh = nullptr;
        Mat4 Placement;
        Color Tint;
        int FramesAtRest = 0;
        bool Seen = true;

        /// As they are drawn, sheared: the whole and its opaque pieces.
        Bounds Extent;
        std::vector<Bounds> Opaque;

        /// For each piece; empty while the item is not merged.
        std::vector<PatchKey> Patches;
    };

    static PatchKey PatchOf(const TriangleMesh::Piece& piece, const Mat4& placement);
    void Merge(Item& item);
    void Unmerge(Item& item);
    void Invalidate(const Item& item);
    void Rebuild();

    std::map<std::uint32_t, Item> _items;
    std::map<PatchKey, Patch> _patches;
    std::set<PatchKey> _stale;
    Bounds _changed;
};

} // namespace cellblock
