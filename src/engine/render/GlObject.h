#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace cellblock
{

/// Owns one GL name.
template <auto Generate, auto Delete>
class GlObject
{
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A byte offset into the bound buffer, in the form that GL takes it: as a pointer.
inline const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL asks for it so.
}

} // namespace cellblock
