/*
 * Builds a GL program from two shader sources and sets its uniforms by name. The constructor
 * compiles and attaches both stages, then judges success by the link alone, so the compiler's
 * messages are gathered first and shown only if linking fails. GL writes a uniform to the program
 * in use, so Use comes before Set.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace cellblock
{

namespace
{

using InfoLog = std::array<char, 1024>;

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum kind, std::string_view defines, std::string_view source)
{
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    // Starts zeroed, so a shader without messages yields an empty string; longer messages are cut
    // to fit.
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // The shader is still attached, so GL only marks it and frees it once the program goes.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _name(glCreateProgram())
{
    std::string messages = Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
    messages += Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        InfoLog log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        // A constructor that throws runs no destructor, so the name is released here.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("a shader does not compile: {}{}", messages, log.data()));
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_name);
}

void GlProgram::Use() const
{
    glUseProgram(_name);
}

void GlProgram::Set(const char* uniform, int value) const
{
    // A name the linked program lacks gives location -1, which GL silently ignores.
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const
{
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec3 value) const
{
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const
{
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0][0]);
}

} // namespace cellblock
