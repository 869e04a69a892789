/*
 * Draws with multisampling into one framebuffer and keeps the finished picture in a second,
 * single-sampled one. Bind selects the first, Resolve copies it down into the second, and
 * ReadPixels and CopyToWindow read only the second, so they see nothing new until Resolve has run.
 */
#include "engine/render/RenderTarget.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cellblock
{

namespace
{

/// Every OpenGL ES 3 offers this many.
constexpr int SAMPLES = 4;

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : _size(size)
{
    const auto attach = [size](GLuint framebuffer, GLenum attachment, GLuint buffer, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.x, size.y));
    };
    attach(_drawn, GL_COLOR_ATTACHMENT0, _samples, GL_RGBA8, SAMPLES);
    attach(_drawn, GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8, SAMPLES);
    attach(_resolved, GL_COLOR_ATTACHMENT0, _pixels, GL_RGBA8, 0);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const
{
    Copy(_drawn, _resolved);
}

void RenderTarget::CopyToWindow() const
{
    Copy(_resolved, 0);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const
{
    // Four bytes a pixel, so a 3x2 picture takes 24, and rows need no padding under the default
    // pack alignment of 4.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_size.x) * _size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void RenderTarget::Copy(GLuint from, GLuint to) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // OpenGL ES resolves a multisampled source only between identical rectangles, so this copy
    // cannot scale. The target stays bound for drawing afterwards.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace cellblock
