#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/UiMesh.h"

#include <vector>

namespace cellblock
{

class Content;
class Engine;
struct ShownElement;

/// Draws the canvases, the world's first, into the bound framebuffer and against its depth. All quads share one shader
/// and one texture, so a new draw call is needed only where the space or the clipping changes.
class UiPass
{
public:
    /// Needs a current GL context, as does everything else here.
    explicit UiPass(Content& content);

    /// Returns the number of draw calls.
    int Draw(Engine& engine);

private:
    /// A run of quads that are drawn alike, from its first vertex to the next run's.
    struct Batch
    {
        const ShownElement* First = nullptr;
        std::size_t Start = 0;
    };

    void LoadAtlas(Content& content);
    void Gather(Engine& engine);
    void Upload();
    void SetUp(const ShownElement& shown, Engine& engine) const;

    GlProgram _program;
    GlTexture _texture;
    GlVertexArray _vertexArray;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::size_t _indexedQuads = 0;
    UiMesh _mesh;
    std::vector<Batch> _batches;
};

} // namespace cellblock
