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

/// What those who show through write in the stencil where they are seen, a bit for each kind, in the order in which
/// they are drawn: those who show only through things, then the foremost.
constexpr std::array<std::uint8_t, 2> SHOWING_THROUGH{2, 1};

std::uint8_t MarkOf(SeenThrough kind)
{
    switch (kind)
    {
    case SeenThrough::Nothing:
        break;
    case SeenThrough::Things:
        return SHOWING_THROUGH[0];
    case SeenThrough::Everything:
        return SHOWING_THROUGH[1];
    }
    return 0;
}

/// No pose takes a figure farther from its feet, before it is scaled.
constexpr Vec3 FIGURE_REACH{0.3f, 0.55f, 0.35f};

/// What lies lower than this over the floor a figure stands on, a rug or a shadow, covers none of it.
constexpr float FLOOR_SKIN = 0.03f;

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
    _figures.clear();
    _covers.clear();
    _pieces.clear();
    _pieceIndices.clear();
    for (const MeshRenderer* renderer : world.Renderers)
    {
        if (renderer->Mesh && renderer->Tint.A > 0)
            AddModel(*renderer, view);
    }
    AddParticles(world, view);
    FindCoveredGhosts(view);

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

    // Whatever is opaque sets the stencil to its mark where it is drawn, so that in the end the stencil says at each
    // pixel which kind of figure is seen there, if any. Those who show through come after the rest, the foremost last.
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    _movingProgram.Use();
    _instances.Draw(MeshPass::Opaque, 0, _movingProgram, stats);
    _stillProgram.Use();
    _scenery.Draw(MeshPass::Opaque, view, stats);
    _movingProgram.Use();
    for (const std::uint8_t mark : SHOWING_THROUGH)
        _instances.Draw(MeshPass::Opaque, mark, _movingProgram, stats);
    glDisable(GL_STENCIL_TEST);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    _scenery.Draw(MeshPass::Translucent, view, stats);
    _movingProgram.Use();
    for (const std::uint8_t mark : {std::uint8_t{0}, SHOWING_THROUGH[0], SHOWING_THROUGH[1]})
        _instances.Draw(MeshPass::Translucent, mark, _movingProgram, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (_instances.HasGhosts())
        DrawGhosts(stats);
    glBindVertexArray(0);
}

std::array<IndexRange, 2> ScenePass::CoveredParts(const Ghost& figure, const Viewpoint& view)
{
    _inFront.clear();
    const auto keepInFront = [&](const Bounds& thing) {
        if (view.MayCover(thing, figure.Shape.Extent))
            _inFront.push_back(thing);
    };
    std::ranges::for_each(_stillCovers, keepInFront);

    // One of his own kind, or whoever shows through everything for a figure that shows only through things, hides
    // nothing of him that his ghost would show.
    const auto hides = [&](const Cover& cover) {
        return cover.Serial != figure.Shape.Serial && cover.ShowsThrough != figure.Shape.ShowsThrough &&
               (figure.IsForemost() || cover.ShowsThrough == SeenThrough::Nothing);
    };
    for (const Cover& cover : _covers)
    {
        if (hides(cover) && view.MayCover(cover.Extent, figure.Shape.Extent))
            std::ranges::for_each(cover.PieceCount > 0 ? cover.Pieces(_pieces) : std::span(&cover.Extent, 1),
                                  keepInFront);
    }

    // A piece that nothing covers shows no ghost, so only the run from the first covered piece to the last is drawn.
    std::array<IndexRange, 2> parts;
    for (std::size_t i = figure.Shape.FirstPiece; i < figure.Shape.FirstPiece + figure.Shape.PieceCount; ++i)
    {
        const auto& [ofExtra, first, count] = _pieceIndices[i];
        IndexRange& part = parts[ofExtra ? 1 : 0];
        if (!part.Holds(first, count) &&
            std::ranges::any_of(_inFront, [&](const Bounds& thing) { return view.MayCover(thing, _pieces[i]); }))
            part.Add({first, first + count});
    }
    return parts;
}

void ScenePass::FindCoveredGhosts(const Viewpoint& view)
{
    Bounds all;
    for (const Ghost& figure : _figures)
        all.Add(figure.Shape.Extent);
    _stillCovers.clear();
    if (!_figures.empty())
        _scenery.GatherCovering(all, view, _stillCovers);

    for (Ghost& figure : _figures)
    {
        const std::array<IndexRange, 2> parts = CoveredParts(figure, view);
        figure.Look.Placements = figure.Bones;
        for (const auto& [mesh, part] : {std::pair(figure.Mesh, parts[0]), std::pair(figure.Extra, parts[1])})
        {
            if (mesh && !part.IsEmpty())
                _instances.AddGhost(*mesh, figure.Look, MarkOf(figure.Shape.ShowsThrough), part);
        }
    }
}

void ScenePass::DrawGhosts(DrawStats& stats)
{
    // The stencil says where each kind is seen, so that none shows through itself, and then where one has shown, so
    // that only one layer of each does. The foremost come last, and show through the others too.
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    _ghostProgram.Use();
    for (const std::uint8_t mark : SHOWING_THROUGH)
    {
        glStencilMask(mark);
        glStencilFunc(GL_EQUAL, 0, mark | SHOWING_THROUGH[1]);
        _instances.DrawGhosts(mark, _ghostProgram, stats);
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
    else if (renderer.ShowsThrough != SeenThrough::Nothing)
        AddCarried(renderer, mesh, view);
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

    // One that shows through marks where he is seen.
    const std::uint8_t mark = MarkOf(renderer.ShowsThrough);
    _instances.Add(mesh, instance, mark);
    const CachedMesh* extra = model.Extras.empty() ? nullptr : &_meshes.Get(*Pick(model.Extras, individual));
    if (extra)
        _instances.Add(*extra, instance, mark);

    // What he shows of himself as he stands, piece by piece; the floor under his feet covers nothing of him.
    Cover shape{renderer.Serial(), renderer.ShowsThrough, {}, _pieces.size()};
    for (const CachedMesh* worn : {&mesh, extra})
    {
        for (const TriangleMesh::Piece& piece :
             worn ? std::span(worn->Triangles.Pieces) : std::span<const TriangleMesh::Piece>())
        {
            if (piece.Translucent)
                continue;
            Bounds extent = Sheared(piece.Extent.Transformed(bones[piece.Bone]), instance.Shear);
            extent.Min.y = std::max(extent.Min.y, placement[3].y + FLOOR_SKIN);
            if (extent.Min.y > extent.Max.y)
                continue;
            _pieces.push_back(extent);
            _pieceIndices.push_back(
                {worn == extra, static_cast<int>(piece.FirstIndex), static_cast<int>(piece.IndexCount)});
            shape.Extent.Add(extent);
        }
    }
    shape.PieceCount = _pieces.size() - shape.FirstPiece;
    _covers.push_back(shape);
    if (renderer.ShowsThrough != SeenThrough::Nothing)
        _figures.push_back({shape, &mesh, extra, bones, instance});
    if (model.Shadow)
        _instances.Add(_meshes.Get(*model.Shadow), {{&placement, 1}, renderer.Tint});
}

// What a figure carries marks where it is seen as its bearer does, so that his ghost never fades it where it stands in
// front of him, whatever else covers him. It costs no call of its own: the other copies of its mesh in view mark alike,
// and no ghost shows over them either. It covers none of those who show through, so that a bearer whom only his load
// covers has no ghost.
void ScenePass::AddCarried(const MeshRenderer& renderer, const CachedMesh& mesh, const Viewpoint& view)
{
    const Mat4& placement = renderer.Object().WorldMatrix();
    if (view.Sees(mesh.Triangles.Extent.Transformed(placement)))
        _instances.AddMarkingAll(mesh, {{&placement, 1}, renderer.Tint, PROP_SHEAR}, MarkOf(renderer.ShowsThrough));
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
    const Bounds extent = mesh.Triangles.Extent.Transformed(placement);
    if (!view.Sees(extent))
        return;
    _instances.Add(mesh, {{&placement, 1}, tint, shear});
    _covers.push_back({.Extent = Sheared(extent, shear)});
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
