#pragma once

#include "engine/base/Math.h"
#include "engine/render/GlObject.h"

#include <cstdint>
#include <vector>

namespace cellblock
{

/// An anti-aliased picture to draw into.
class RenderTarget
{
public:
    /// Throws if the graphics card cannot draw a picture of this size.
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    void Bind() const;

    /// Ends the multisampled drawing. What is drawn from here on goes straight onto the picture.
    void Resolve() const;
    void CopyToWindow() const;

    /// RGBA, the bottom row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Copy(GLuint from, GLuint to) const;

    glm::ivec2 _size;
    GlRenderbuffer _samples;
    GlRenderbuffer _depth;
    GlRenderbuffer _pixels;
    GlFramebuffer _drawn;
    GlFramebuffer _resolved;
};

} // namespace cellblock
