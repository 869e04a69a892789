/*
 * Finds the animator on loading and keeps a pointer to it without owning it.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace cellblock
{

void SkinnedMeshRenderer::OnLoaded()
{
    _animator = Object().GetComponentInParent<Animator>();
}

} // namespace cellblock
