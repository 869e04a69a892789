/*
 * Keeps a depth map of the still scenery as seen from the sun, and redraws only what a change can
 * affect. When the scenery outgrows the area covered, the map is laid out anew. Update counts on
 * depth testing and face culling being enabled already, and leaves its own framebuffer and
 * viewport set, so the caller must bind its target afterwards.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/StillScenery.h"

namespace cellblock
{

namespace
{

constexpr int WANTED_SIZE = 4096;

/// Nothing that casts a shadow is lower or higher, and no shadow is longer.
constexpr float LOWEST = -0.5f;
constexpr float HIGHEST = 3.5f;
constexpr Vec3 REACH{1.2f, 0, 0.4f};

constexpr std::string_view VERTEX_SHADER = R"(
uniform mat4 worldToMap;
layout(location = 0) in vec3 position;

void main()
{
    gl_Position = vec4((worldToMap * vec4(position, 1.0)).xyz * 2.0 - 1.0, 1.0);
})";

constexpr std::string_view FRAGMENT_SHADER = "void main() {}";

Bounds Widened(const Bounds& area)
{
    return {area.Min - REACH, area.Max + REACH};
}

bool Covers(const Bounds& outer, const Bounds& inner)
{
    return outer.Min.x <= inner.Min.x && outer.Min.z <= inner.Min.z && outer.Max.x >= inner.Max.x &&
           outer.Max.z >= inner.Max.z;
}

} // namespace

ShadowMap::ShadowMap() : _program(VERTEX_SHADER, FRAGMENT_SHADER)
{
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_size);
    _size = std::min(_size, WANTED_SIZE);

    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, _size, _size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    // An empty map holds the farthest depth, so everything counts as sunlit until something is
    // drawn.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Update(const StillScenery& scenery, const Bounds& changed, DrawStats& stats)
{
    if (changed.IsEmpty())
        return;

    Bounds area = Widened(changed);
    if (const Bounds extent = scenery.DetailExtent(); !extent.IsEmpty() && !Covers(_covered, extent))
    {
        // A new projection makes every texel stale, so the whole map is redrawn.
        Cover(Widened(extent));
        area = _covered;
    }

    const auto toTexel = [this](Vec3 point) {
        const Vec2 share = glm::clamp(Vec2(_worldToMap * Vec4(OnFloor(point), 1)), 0.0f, 1.0f);
        return glm::ivec2(share * static_cast<float>(_size));
    };
    const glm::ivec2 from = toTexel(area.Min);
    const glm::ivec2 to = toTexel(area.Max);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    glClear(GL_DEPTH_BUFFER_BIT);

    // Only what faces away from the sun is drawn, so that no lit surface can shadow itself.
    glCullFace(GL_FRONT);
    _program.Use();
    _program.Set("worldToMap", _worldToMap);
    // Casters outside the cleared rectangle may throw shadows into it, so the area is widened a
    // second time: a change at x 5 to 6 clears 3.8 to 7.2 and draws what lies over 2.6 to 8.4.
    scenery.DrawOver(Widened(area), stats);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Cover(const Bounds& area)
{
    _covered = area;
    const Vec3 size = area.Size();
    const Vec3 slope = -TOWARDS_SUN / TOWARDS_SUN.y;
    const float depth = HIGHEST - LOWEST;
    // Slides a point along the sunlight to height 0, so that a caster and its shadow there share a
    // texel, and scales the result to 0 to 1. Depth is (3.5 - y) / 4: 0 at the top, 0.5 at y 1.5
    // and 1 at -0.5.
    _worldToMap = {{1 / size.x, 0, 0, 0},
                   {slope.x / size.x, slope.z / size.z, -1 / depth, 0},
                   {0, 1 / size.z, 0, 0},
                   {-area.Min.x / size.x, -area.Min.z / size.z, HIGHEST / depth, 1}};
}

} // namespace cellblock
