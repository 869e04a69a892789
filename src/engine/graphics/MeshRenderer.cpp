/*
 * Reads from data how a model is shown at its object, and keeps the renderer in the graphics
 * world's list for as long as it is enabled, with a fresh serial each time.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Model.h"

namespace cellblock
{

void MeshRenderer::Describe(Fields& fields)
{
    fields.Optional("model", Mesh);
    fields.Optional("palette", Materials);
    fields.Optional("tint", Tint);
    fields.Optional("still", Still);
}

void MeshRenderer::OnEnable()
{
    GraphicsWorld& world = GetEngine().Graphics();
    _serial = world.NextSerial();
    world.Renderers.push_back(this);
}

void MeshRenderer::OnDisable()
{
    // What comes and goes is near the end, behind all the scenery.
    std::vector<const MeshRenderer*>& renderers = GetEngine().Graphics().Renderers;
    // The base of a reverse iterator is the element after it, so one step on gives the found one.
    const auto found = std::find(renderers.rbegin(), renderers.rend(), this);
    if (found != renderers.rend())
        renderers.erase(std::next(found).base());
}

} // namespace cellblock
