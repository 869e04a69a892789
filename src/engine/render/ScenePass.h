#pragma once

#include "engine/animation/Rig.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StillScenery.h"

namespace cellblock
{

class GraphicsWorld;
class MeshRenderer;
class Viewpoint;

/// Draws the models and particles of a scene.
class ScenePass
{
public:
    ScenePass();

    /// Reads the scene and brings the shadows up to date, which changes the framebuffer and the viewport.
    void Prepare(const GraphicsWorld& world, const Viewpoint& view, DrawStats& stats);
    void Draw(const Viewpoint& view, DrawStats& stats);

private:
    void AddModel(const MeshRenderer& renderer, const Viewpoint& view);
    void AddFigure(const MeshRenderer& renderer, const CachedMesh& mesh, const Viewpoint& view);
    void AddCarried(const MeshRenderer& renderer, const CachedMesh& mesh, const Viewpoint& view);
    void AddParticles(const GraphicsWorld& world, const Viewpoint& view);
    void AddIfSeen(const CachedMesh& mesh, const Mat4& placement, Color tint, float shear, const Viewpoint& view);
    void SetUniforms(const Viewpoint& view) const;

    /// Adds the ghosts of those of the figures that show through what covers them that something may cover in this
    /// frame.
    void FindCoveredGhosts(const Viewpoint& view);
    void DrawGhosts(DrawStats& stats);

    /// What is drawn as it moves and may cover a figure: the props, and the figures themselves, whose opaque pieces
    /// are in `_pieces` from `FirstPiece` on.
    struct Cover
    {
        std::uint32_t Serial = 0;
        SeenThrough ShowsThrough = SeenThrough::Nothing;
        Bounds Extent;
        std::size_t FirstPiece = 0;
        std::size_t PieceCount = 0;

        std::span<const Bounds> Pieces(const std::vector<Bounds>& pieces) const
        {
            return std::span(pieces).subspan(FirstPiece, PieceCount);
        }
    };

    /// A figure that shows through what covers it, as it is drawn in this frame.
    struct Ghost
    {
        Cover Shape;
        const CachedMesh* Mesh = nullptr;
        const CachedMesh* Extra = nullptr;
        std::array<Mat4, Rig::MAX_BONES> Bones;
        Instance Look;

        bool IsForemost() const { return Shape.ShowsThrough == SeenThrough::Everything; }
    };

    /// Where a piece of a figure lies among the opaque indices of what he wears: his own mesh, or his extra one.
    struct PieceIndices
    {
        bool OfExtra = false;
        int First = 0;
        int Count = 0;
    };

    /// The runs of his mesh and of his extra one that hold the pieces of him that something may cover.
    std::array<IndexRange, 2> CoveredParts(const Ghost& figure, const Viewpoint& view);

    GlProgram _stillProgram;
    GlProgram _movingProgram;
    GlProgram _ghostProgram;
    MeshCache _meshes;
    StillScenery _scenery;
    ShadowMap _shadows;
    InstanceBatches _instances;

    /// Figures that show through whatever covers them.
    std::vector<Ghost> _figures;
    std::vector<Cover> _covers;
    std::vector<Bounds> _pieces;

    /// Where each of `_pieces` lies in what its figure wears.
    std::vector<PieceIndices> _pieceIndices;

    /// What may stand in front of the figure whose ghost is being worked out.
    std::vector<Bounds> _inFront;

    /// The pieces of the still models that may cover any of the figures that show through.
    std::vector<Bounds> _stillCovers;
    std::vector<ParticleSystem::Particle> _particles;
};

} // namespace cellblock
