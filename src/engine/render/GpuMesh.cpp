/*
 * Puts a mesh into GL buffers and draws ranges of its indices. Upload stores the opaque indices
 * first and the translucent ones right behind them in one buffer, and keeps both counts. Draw and
 * DrawPart turn a pass into a range of that buffer, which DrawIndices draws and adds to the
 * frame's statistics.
 */
#include "engine/render/GpuMesh.h"

#include "engine/graphics/TriangleMesh.h"

namespace cellblock
{

namespace
{

// The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertices must
// be bound first.
void Attribute(GLuint location, GLint size, GLenum type, bool normalized, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, sizeof(MeshVertex), BufferOffset(offset));
}

template <class T>
GLsizeiptr Bytes(const std::vector<T>& values)
{
    return static_cast<GLsizeiptr>(values.size() * sizeof(T));
}

} // namespace

void GpuMesh::Upload(const TriangleMesh& mesh)
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, Bytes(mesh.Vertices), mesh.Vertices.data(), GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, false, offsetof(MeshVertex, Position));
    Attribute(1, 4, GL_BYTE, true, offsetof(MeshVertex, Normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, Paint));
    // Not normalized, unlike the two above: a bone index of 5 reaches the shader as 5.0, not as
    // 5/255.
    Attribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, Bone));

    std::vector<std::uint32_t> indices = mesh.OpaqueIndices;
    indices.insert(indices.end(), mesh.TranslucentIndices.begin(), mesh.TranslucentIndices.end());
    // The vertex array records this binding, so it must be made while _layout is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(indices), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    _opaqueCount = static_cast<int>(mesh.OpaqueIndices.size());
    _translucentCount = static_cast<int>(mesh.TranslucentIndices.size());
}

void GpuMesh::Draw(MeshPass pass, int instances, DrawStats& stats) const
{
    // With 300 opaque and 60 translucent indices, Opaque takes 300 from 0, Translucent 60 from
    // 300, and Whole 360 from 0.
    const int first = pass == MeshPass::Translucent ? _opaqueCount : 0;
    const int count = _opaqueCount + (pass == MeshPass::Opaque ? 0 : _translucentCount) - first;
    DrawIndices(first, count, instances, stats);
}

void GpuMesh::DrawPart(MeshPass pass, int first, int end, int instances, DrawStats& stats) const
{
    const int offset = pass == MeshPass::Translucent ? _opaqueCount : 0;
    DrawIndices(offset + first, end - first, instances, stats);
}

void GpuMesh::DrawIndices(int first, int count, int instances, DrawStats& stats) const
{
    if (count <= 0 || instances == 0)
        return;

    glBindVertexArray(_layout);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(first * sizeof(GLuint)), instances);
    ++stats.DrawCalls;
    stats.Triangles += count / 3 * instances;
}

} // namespace cellblock
