#include "engine/render/ScenePass.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Pose.h"
#include "engine/base/RandomSource.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

constexpr int SHADOW_UNIT = 1;
constexpr int INSTANCE_UNIT = 2;

/// No pose takes a figure farther from its feet, before it is scaled.
constexpr Vec3 FIGURE_REACH{0.3f, 0.55f, 0.35f};

template <class T>
const T& Pick(const std::vector<T>& choices, RandomSource& random)
{
    return choices[random.Next() % choices.size()];
}

Pose PoseOf(const MeshRenderer& renderer)
{
    Pose pose = renderer.GetAnimator() ? renderer.GetAnimator()->CurrentPose() : Pose();
    const std::vector<Rig::Bone>& bones = renderer.Mesh->Skeleton->Bones;
    const float sideways = renderer.Object().Forward().x * (1 - pose.Lying);
    for (std::size_t i = 0; i < bones.size(); ++i)
        pose.Joints[i].Angles.y += bones[i].Glance * sideways;
    return pose;
}

} // namespace

ScenePass::ScenePass()
    : _stillProgram(SCENE_VERTEX_SHADER, SCENE_FRAGMENT_SHADER, "#define STILL"),
      _movingProgram(SCENE_VERTEX_SHADER, SCENE_FRAGMENT_SHADER,
                     fmt::format("#define TEXTURE_WIDTH {}", InstanceBatches::TEXTURE_WIDTH)),
      _ghostProgram(SCENE_VERTEX_SHADER, SCENE_FRAGMENT_SHADER,
                    fmt::format("#define TEXTURE_WIDTH {}\n#define GHOST", InstanceBatches::TEXTURE_WIDTH))
{
}

void ScenePass::Prepare(const GraphicsWorld& world, const Viewpoint& view, DrawStats& stats)
{
    _instances.Clear();
    for (InstanceBatches& ghosts : _ghosts)
        ghosts.Clear();
    for (const MeshRenderer* renderer : world.Renderers)
    {
        if (renderer->Mesh && renderer->Tint.A > 0)
            AddModel(*renderer, view);
    }
    AddParticles(world, view);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    _shadows.Update(_scenery, _scenery.EndFrame(), stats);
}

void ScenePass::Draw(const Viewpoint& view, DrawStats& stats)
{
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, _shadows.Texture());
    glActiveTexture(GL_TEXTURE0 + INSTANCE_UNIT);
    _instances.Upload();
    SetUniforms(view);

    _movingProgram.Use();
    _instances.Draw(MeshPass::Opaque, _movingProgram, stats);
    _stillProgram.Use();
    _scenery.Draw(MeshPass::Opaque, view, stats);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    _scenery.Draw(MeshPass::Translucent, view, stats);
    _movingProgram.Use();
    _instances.Draw(MeshPass::Translucent, _movingProgram, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawGhosts(stats);
    glBindVertexArray(0);
}

void ScenePass::DrawGhosts(DrawStats& stats)
{
    // A bit of the stencil for each kind: where such a figure is seen, so that none shows through itself, and then
    // where one has shown, so that only one layer of each does. The foremost show through the others too.
    constexpr GLuint BITS[] = {2, 1};
    const auto use = [&](bool isForemost, const GlProgram& program) {
        glActiveTexture(GL_TEXTURE0 + INSTANCE_UNIT);
        Ghosts(isForemost).Upload();
        program.Use();
        glStencilMask(BITS[isForemost ? 1 : 0]);
    };

    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    for (const bool isForemost : {false, true})
    {
        use(isForemost, _movingProgram);
        glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
        Ghosts(isForemost).Draw(MeshPass::Opaque, _movingProgram, stats);
    }

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    glDepthFunc(GL_GREATER);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const bool isForemost : {false, true})
    {
        use(isForemost, _ghostProgram);
        glStencilFunc(GL_EQUAL, 0, isForemost ? BITS[1] : BITS[0] | BITS[1]);
        Ghosts(isForemost).Draw(MeshPass::Opaque, _ghostProgram, stats);
    }

    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::AddModel(const MeshRenderer& renderer, const Viewpoint& view)
{
    const CachedMesh& mesh = _meshes.Get(*renderer.Mesh, renderer.Materials);
    const Mat4& placement = renderer.Object().WorldMatrix();
    const bool mayMerge = renderer.Still && renderer.Tint.A >= 1;
    if (renderer.Mesh->Skeleton)
        AddFigure(renderer, mesh, view);
    else if (!mayMerge || !_scenery.Keep(renderer.Serial(), mesh, placement, renderer.Tint))
        AddIfSeen(mesh, placement, renderer.Tint, PROP_SHEAR, view);
}

void ScenePass::AddFigure(const MeshRenderer& renderer, const CachedMesh& mesh, const Viewpoint& view)
{
    const Model& model = mesh.Source;
    const Mat4& placement = renderer.Object().WorldMatrix();
    if (!view.Sees(Bounds{-OnFloor(FIGURE_REACH), FIGURE_REACH}.Transformed(placement)))
        return;

    const Pose pose = PoseOf(renderer);
    const Mat4 leaning = view.Lean(placement[3], 1 - pose.Lying) * placement;
    std::array<Mat4, Rig::MAX_BONES> bones = pose.BoneMatrices(*model.Skeleton);
    for (Mat4& bone : bones)
        bone = leaning * bone;

    // Every choice is drawn whether the model has it or not, so a person who changes clothes keeps skin and hair.
    RandomSource individual(renderer.Serial());
    Instance instance{bones, renderer.Tint, PROP_SHEAR * pose.Lying};
    for (std::size_t i = 0; i < Model::MAX_VARIED; ++i)
    {
        RandomSource choice(individual.Next());
        if (i < model.Varied.size())
            instance.Varied[i] = Pick(model.Varied[i].Choices, choice);
    }

    _instances.Add(mesh, instance);
    const CachedMesh* extra = model.Extras.empty() ? nullptr : &_meshes.Get(*Pick(model.Extras, individual));
    if (extra)
        _instances.Add(*extra, instance);
    if (renderer.ShowsThrough != SeenThrough::Nothing)
    {
        InstanceBatches& ghosts = Ghosts(renderer.ShowsThrough == SeenThrough::Everything);
        ghosts.Add(mesh, instance);
        if (extra)
            ghosts.Add(*extra, instance);
    }
    if (model.Shadow)
        _instances.Add(_meshes.Get(*model.Shadow), {{&placement, 1}, renderer.Tint});
}

void ScenePass::AddParticles(const GraphicsWorld& world, const Viewpoint& view)
{
    _particles.clear();
    for (const ParticleSystem* system : world.ParticleSystems)
        system->Collect(view.Rotation, _particles);

    for (ParticleSystem::Particle& particle : _particles)
    {
        // It stands where the shear puts it, but keeps its shape.
        particle.Placement[3].z += PROP_SHEAR * particle.Placement[3].y;
        AddIfSeen(_meshes.Get(*particle.Mesh), particle.Placement, particle.Tint, 0, view);
    }
}

void ScenePass::AddIfSeen(const CachedMesh& mesh, const Mat4& placement, Color tint, float shear, const Viewpoint& view)
{
    if (view.Sees(mesh.Triangles.Extent.Transformed(placement)))
        _instances.Add(mesh, {{&placement, 1}, tint, shear});
}

void ScenePass::SetUniforms(const Viewpoint& view) const
{
    for (const GlProgram* program : {&_ghostProgram, &_movingProgram, &_stillProgram})
    {
        program->Use();
        program->Set("viewProjection", view.ViewProjection);
        program->Set("eye", view.Eye);
        program->Set("sun", TOWARDS_SUN);
    }
    _stillProgram.Set("shear", PROP_SHEAR);
    _stillProgram.Set("worldToShadow", _shadows.WorldToMap());
    _stillProgram.Set("shadowMap", SHADOW_UNIT);
    _stillProgram.Set("shadowTexel", _shadows.TexelSize());
    _movingProgram.Use();
    _movingProgram.Set("instances", INSTANCE_UNIT);
    _ghostProgram.Use();
    _ghostProgram.Set("instances", INSTANCE_UNIT);
}

} // namespace cellblock
