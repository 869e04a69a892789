#pragma once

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
    void AddParticles(const GraphicsWorld& world, const Viewpoint& view);
    void AddIfSeen(const CachedMesh& mesh, const Mat4& placement, Color tint, float shear, const Viewpoint& view);
    void SetUniforms(const Viewpoint& view) const;
    void DrawGhosts(DrawStats& stats);

    /// Those of `_ghosts` that show through everything, or the others.
    InstanceBatches& Ghosts(bool isForemost) { return _ghosts[isForemost ? 1 : 0]; }

    GlProgram _stillProgram;
    GlProgram _movingProgram;
    GlProgram _ghostProgram;
    MeshCache _meshes;
    StillScenery _scenery;
    ShadowMap _shadows;
    InstanceBatches _instances;

    /// Figures that show through whatever covers them; they are among the instances, too.
    std::array<InstanceBatches, 2> _ghosts;
    std::vector<ParticleSystem::Particle> _particles;
};

} // namespace cellblock
