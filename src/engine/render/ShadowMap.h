#pragma once

#include "engine/graphics/TriangleMesh.h"
#include "engine/render/DrawStats.h"
#include "engine/render/GlObject.h"
#include "engine/render/GlProgram.h"

namespace cellblock
{

class StillScenery;

inline constexpr Vec3 TOWARDS_SUN{-0.50f, 0.86f, -0.10f};

/// The shadows of the still scenery: for each point of the floor, how high up its ray from the sun is first stopped.
/// It is drawn once, and after that only where the scenery changes.
class ShadowMap
{
public:
    ShadowMap();

    /// Leaves its own framebuffer bound if it draws.
    void Update(const StillScenery& scenery, const Bounds& changed, DrawStats& stats);

    /// Takes a point of the world into the unit cube of the map.
    const Mat4& WorldToMap() const { return _worldToMap; }
    GLuint Texture() const { return _texture; }
    float TexelSize() const { return 1.0f / static_cast<float>(_size); }

private:
    void Cover(const Bounds& area);

    GlProgram _program;
    GlTexture _texture;
    GlFramebuffer _framebuffer;
    int _size = 0;
    Bounds _covered;
    Mat4 _worldToMap{1};
};

} // namespace cellblock
