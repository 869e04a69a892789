#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/GlProgram.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/WorldLabels.h"

#include <vector>

namespace cellblock
{

class Content;
class Engine;
struct ShownElement;

/// Draws the canvases into the bound framebuffer. All quads share one texture, so a new draw call is needed only where
/// the space, the clipping or the shader changes. On the screen an element joins an earlier run drawn alike when
/// nothing drawn between overlaps it, so that the rows of a list take one call for their tiles and one for the rest.
class UiPass
{
public:
    /// Needs a current GL context, as does everything else here.
    explicit UiPass(Content& content);

    /// Draws the canvases that the scene can hide, against its depth. Returns the number of draw calls.
    int DrawInScene(Engine& engine) { return Draw(engine, true); }

    /// Draws all the others. They smooth their own edges, so this needs neither depth nor multisampling.
    int DrawOnTop(Engine& engine) { return Draw(engine, false); }

private:
    /// A run of quads that are drawn alike, from its first vertex to the next run's, and the screen's corners round
    /// them.
    struct Batch
    {
        const ShownElement* First = nullptr;
        const GlProgram* Program = nullptr;
        std::size_t Start = 0;
        std::vector<UiVertex> Vertices;
        Vec2 Min;
        Vec2 Max;
    };

    void LoadAtlas(Content& content);
    int Draw(Engine& engine, bool inScene);
    void Gather(Engine& engine, bool inScene);
    void AddToBatch(const ShownElement& shown);
    void Upload();
    void SetUp(const Batch& batch, Engine& engine) const;

    GlProgram _program;
    GlProgram _shapeProgram;
    GlTexture _texture;
    GlVertexArray _vertexArray;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::size_t _indexedQuads = 0;
    UiMesh _mesh;
    std::vector<Batch> _batches;
    std::vector<WorldLabel> _labels;
    std::vector<Rect> _covers;

    /// How many of `_batches` this frame uses; the others keep their vertices' memory for the next.
    std::size_t _batchCount = 0;
};

} // namespace cellblock
