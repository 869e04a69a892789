#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace cellblock
{

/// A linked pair of shaders. Setting a uniform needs the program to be in use.
class GlProgram
{
public:
    /// The sources come without a version line; `defines` is put before both. Throws if they do not compile.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned _name;
};

} // namespace cellblock
