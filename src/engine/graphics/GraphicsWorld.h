#pragma once

#include <cstdint>
#include <vector>

namespace cellblock
{

class Camera;
class ComponentTypes;
class FollowCamera;
class MeshRenderer;
class ParticleSystem;

/// All that can be seen of a scene. The components list themselves here while they are enabled.
class GraphicsWorld
{
public:
    std::vector<const MeshRenderer*> Renderers;
    std::vector<const ParticleSystem*> ParticleSystems;
    std::vector<Camera*> Cameras;
    std::vector<FollowCamera*> FollowCameras;

    /// Null while the scene has none.
    Camera* MainCamera() const { return Cameras.empty() ? nullptr : Cameras.front(); }

    std::uint32_t NextSerial() { return ++_serial; }
    void AdvanceCameras(float deltaTime);

private:
    std::uint32_t _serial = 0;
};

void RegisterGraphicsComponents(ComponentTypes& types);

} // namespace cellblock
