/*
 * Moves the listed follow cameras on in time and registers the graphics components with the scene.
 */
#include "engine/graphics/GraphicsWorld.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentTypes.h"

namespace cellblock
{

void GraphicsWorld::AdvanceCameras(float deltaTime)
{
    // In the order they were enabled, so the last has the final say over the main camera's field
    // of view.
    for (FollowCamera* camera : FollowCameras)
        camera->Advance(deltaTime);
}

void RegisterGraphicsComponents(ComponentTypes& types)
{
    types.Add<Camera, FollowCamera, MeshRenderer, ParticleSystem, SkinnedMeshRenderer>();
}

} // namespace cellblock
