#pragma once

#include "engine/graphics/Primitive.h"
#include "engine/graphics/TriangleMesh.h"
#include "engine/physics/Shape.h"

#include <map>
#include <vector>

namespace cellblock
{

class MeshRenderer;
class SceneObject;
struct ModelPart;

/// Orders forms by every value that shapes them, so that equal ones are one key.
struct FormOrder
{
    bool operator()(const Primitive& first, const Primitive& second) const;
};

/// The bounds of models' parts in their own space, kept for forms that are met again: their shape takes tessellating,
/// and many parts share a form.
using PartBounds = std::map<Primitive, Bounds, FormOrder>;

/// What a person sees of things, in the terms the physics knows: each primitive of a model as an upright shape of the
/// world. An upright part keeps its outline on the floor plan (a rounded box stays a rounded box, a round part a
/// circle); a tilted one becomes the upright box round it. It is the thing seen from straight above, so the shear that
/// props are drawn with is left out. This is how the content check holds colliders against the drawing, and how the
/// scripted player can find its way by the picture alone.
std::vector<Shape> DrawnShapes(const MeshRenderer& renderer, PartBounds* known = nullptr);

/// One drawn part of a thing under a root.
struct DrawnPart
{
    const MeshRenderer* Renderer = nullptr;
    Shape Outline;
};

/// The drawn parts of every active model under a root, itself included, that is not a person: people are posed by
/// their bones and walk through each other.
std::vector<DrawnPart> DrawnPartsUnder(const SceneObject& root);

} // namespace cellblock
