/*
 * Turns the elements of the canvases into runs of quads, uploads all their vertices at once and
 * issues one indexed draw call for each run. Gather lets an element write its vertices into _mesh,
 * AddToBatch copies them into a run, and in the end _mesh holds the runs one after the other.
 * Vertices come in fours, one quad each, and the index pattern and the offsets rest on that. Runs
 * point to elements that SetUp reads again, so these must stay in place until Draw returns.
 */
#include "engine/render/UiPass.h"

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldLabels.h"

#include <GLES3/gl3.h>
#include <limits>
#include <stb_image.h>

namespace cellblock
{

namespace
{

// Multiplies the colour by its alpha, as the blend function in Draw expects: a tint of 1, 0.5, 0
// with alpha 0.5 becomes 0.5, 0.25, 0, 0.5.
constexpr const char* VERTEX_SHADER = R"(
uniform mat4 projection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 inCoordinates;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inStyle;
layout(location = 4) in float inPaint;
out vec4 coordinates;
out vec4 tint;
flat out vec4 style;
flat out float paint;

void main()
{
    coordinates = inCoordinates;
    tint = vec4(inTint.rgb, 1.0) * inTint.a;
    style = inStyle;
    paint = inPaint;
    gl_Position = projection * vec4(position, 1.0);
})";

// For a shape, coordinates hold the offset from its centre and its half size; style holds the
// corner radius, the width of a border (0 fills the shape), the softness of the edge and the share
// of a full turn that shows. With half size 50 by 20 and radius 8, the point (50, 0) gives a
// corner of (8, -12) and a distance of 8 - 8 = 0, so it is half covered. A share of 0.25 keeps the
// quarter from +y round to +x. For the other paints, the last two coordinates are a place in the
// atlas in texels.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec4 coordinates;
in vec4 tint;
flat in vec4 style;
flat in float paint;
out vec4 color;

float Shape(float pixel)
{
    vec2 corner = abs(coordinates.xy) - coordinates.zw + style.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - style.x;
    if (style.y > 0.0)
        outside = max(outside, -outside - style.y);
    return clamp(0.5 - outside / max(pixel, 2.0 * style.z), 0.0, 1.0);
}

void main()
{
    // The paint is the same all over a quad, so derivatives hold inside the branches.
    vec2 inAtlas = coordinates.zw / vec2(textureSize(atlas, 0));
    if (ONLY_SHAPES || paint < 0.5)
    {
        color = tint * Shape(0.5 * (fwidth(coordinates.x) + fwidth(coordinates.y)));
    }
    else if (paint < 1.5)
    {
        color = tint * texture(atlas, inAtlas, -0.5);
    }
    else
    {
        float field = textureLod(atlas, inAtlas, 0.0).a;
        float pixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
        color = tint * clamp((field - style.x) / pixel + 0.5, 0.0, 1.0);
    }
    if (!ONLY_SHAPES && style.w < 1.0)
        color *= step(fract(atan(coordinates.x, coordinates.y) / 6.2831853), style.w);
})";

/// The gaps in the atlas keep neighbours apart down to this level.
constexpr int LAST_MIPMAP = 3;

/// A software renderer runs every branch of a shader for every pixel, so a shape that covers more of the screen's
/// pixels than this is worth a draw call with the shader that knows only shapes.
constexpr float LARGE_AREA = 20000;

// The shader for shapes leaves out the test of the turn, so a shape that shows only a part of its
// turn needs the full one.
bool IsWholeShape(const UiVertex& vertex)
{
    return vertex.Paint == static_cast<float>(UiPaint::Shape) && vertex.Style.w >= 1;
}

void Attribute(GLuint location, GLint size, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offset));
}

/// Whether a canvas of the world has an element so far off the screen that nothing of it can show.
bool IsOutOfView(const Mat4& viewProjection, const ShownElement& shown)
{
    // Only the element's origin is tested, so the margin of twice the screen's half size leaves
    // room for its extent. With w 2, an x of 3 is kept and an x of 5 is not. Not dividing by w
    // also rules out points behind the camera, where w is negative.
    constexpr float REACH = 2;
    const Vec4 point = viewProjection * shown.Element->Object().WorldMatrix()[3];
    return std::max(std::abs(point.x), std::abs(point.y)) > REACH * point.w;
}

} // namespace

UiPass::UiPass(Content& content)
    : _program(VERTEX_SHADER, FRAGMENT_SHADER, "#define ONLY_SHAPES false"),
      _shapeProgram(VERTEX_SHADER, FRAGMENT_SHADER, "#define ONLY_SHAPES true")
{
    LoadAtlas(content);

    // The vertex array records the index buffer and the source of each attribute, so later binding
    // it alone brings them back.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    Attribute(0, 3, offsetof(UiVertex, Position));
    Attribute(1, 4, offsetof(UiVertex, Coordinates));
    Attribute(2, 4, offsetof(UiVertex, Tint));
    Attribute(3, 4, offsetof(UiVertex, Style));
    Attribute(4, 1, offsetof(UiVertex, Paint));
    glBindVertexArray(0);
}

int UiPass::Draw(Engine& engine, bool inScene)
{
    Gather(engine, inScene);
    (inScene ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Must come before Upload, which fills the index buffer through this binding.
    glBindVertexArray(_vertexArray);
    Upload();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (std::size_t i = 0; i < _batchCount; ++i)
    {
        // A run from vertex 8 to 20 has 3 quads: 18 indices, starting at index 12, which is byte
        // 48.
        const std::size_t start = _batches[i].Start;
        const std::size_t end = i + 1 < _batchCount ? _batches[i + 1].Start : _mesh.Vertices.size();
        SetUp(_batches[i], engine);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - start) / 4 * 6), GL_UNSIGNED_INT,
                       BufferOffset(start / 4 * 6 * sizeof(GLuint)));
    }

    // The last run may have left the scissor on, and both it and the depth mask would also limit a
    // later clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return static_cast<int>(_batchCount);
}

void UiPass::LoadAtlas(Content& content)
{
    const std::string file = content.ReadFile(Atlas::PICTURE_FILE);
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!pixels)
        throw ContentError(content.PathOf(Atlas::PICTURE_FILE) + ": the file is not a picture");

    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void UiPass::Gather(Engine& engine, bool inScene)
{
    const Camera* camera = engine.Graphics().MainCamera();
    const Mat4 viewProjection = camera ? camera->ViewProjection() : Mat4(1);
    _mesh.Vertices.clear();
    _batchCount = 0;
    if (inScene)
        _labels.clear();
    else
        PlaceWorldLabels(engine, _labels, _covers);
    auto label = _labels.begin();
    for (const ShownElement& shown : engine.GetUi().Shown())
    {
        const CanvasSpace space = shown.Root->Space();
        if ((space == CanvasSpace::World) != inScene)
            continue;
        // Without a camera only screen canvases pass, which is why SetUp can use the main camera
        // unchecked for the others.
        if (space != CanvasSpace::Screen && (!camera || IsOutOfView(viewProjection, shown)))
            continue;

        _mesh.Transform = DrawnPlacement(shown, camera);
        // Labels and elements are walked side by side, so the labels must follow the order of the
        // canvases in Shown. This steps past labels whose canvases were skipped above.
        while (label != _labels.end() && label->Root != shown.Root && space == CanvasSpace::WorldOnTop)
            ++label;
        if (label != _labels.end() && label->Root == shown.Root)
            _mesh.Transform = glm::translate(Mat4(1), label->Offset) * _mesh.Transform;
        shown.Draw(_mesh);
        AddToBatch(shown);
        _mesh.Vertices.clear();
    }

    // The runs one after the other, in the order in which they are drawn.
    for (std::size_t i = 0; i < _batchCount; ++i)
    {
        _batches[i].Start = _mesh.Vertices.size();
        _mesh.Vertices.insert(_mesh.Vertices.end(), _batches[i].Vertices.begin(), _batches[i].Vertices.end());
    }
}

void UiPass::AddToBatch(const ShownElement& shown)
{
    const std::span<const UiVertex> added = _mesh.Vertices;
    if (added.empty())
        return;

    const Batch* last = _batchCount == 0 ? nullptr : &_batches[_batchCount - 1];
    const Vec2 size = added[2].Position - added[0].Position;
    // Judged by the first quad: 200 by 100 is not enough, 200 by 101 is. After a run of the shape
    // shader a small shape stays with it, which saves a new run.
    const bool isWorthIt = std::abs(size.x * size.y) > LARGE_AREA || (last && last->Program == &_shapeProgram);
    const GlProgram* program = isWorthIt && std::ranges::all_of(added, IsWholeShape) ? &_shapeProgram : &_program;
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const UiVertex& vertex : added)
    {
        min = glm::min(min, Vec2(vertex.Position));
        max = glm::max(max, Vec2(vertex.Position));
    }

    // On the screen, the element may be drawn before the later runs that it does not touch. In the world, canvases
    // stand at different depths, and only the last run can take it.
    const CanvasSpace space = shown.Root->Space();
    const auto isAlike = [&](const Batch& batch) {
        return batch.Program == program && batch.First->Root->Space() == space && batch.First->Clip == shown.Clip;
    };
    const auto touches = [&](const Batch& batch) {
        return min.x <= batch.Max.x && batch.Min.x <= max.x && min.y <= batch.Max.y && batch.Min.y <= max.y;
    };
    Batch* joined = nullptr;
    for (std::size_t i = _batchCount; i-- > 0;)
    {
        // Looks from the newest run back. An alike run can take the element even where they
        // overlap, since its quads are added at the end. A run that is not alike and overlaps it
        // ends the search, because joining anything earlier would draw the element beneath that
        // run.
        if (isAlike(_batches[i]))
        {
            joined = &_batches[i];
            break;
        }
        if (space != CanvasSpace::Screen || touches(_batches[i]))
            break;
    }
    if (!joined)
    {
        if (_batchCount == _batches.size())
            _batches.emplace_back();
        joined = &_batches[_batchCount++];
        joined->First = &shown;
        joined->Program = program;
        joined->Vertices.clear();
        joined->Min = min;
        joined->Max = max;
    }
    else
    {
        joined->Min = glm::min(joined->Min, min);
        joined->Max = glm::max(joined->Max, max);
    }
    joined->Vertices.insert(joined->Vertices.end(), added.begin(), added.end());
}

void UiPass::Upload()
{
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_mesh.Vertices.size() * sizeof(UiVertex)),
                 _mesh.Vertices.data(), GL_STREAM_DRAW);

    const std::size_t quads = _mesh.Vertices.size() / 4;
    if (quads <= _indexedQuads)
        return;

    // The indices are the same for any content, so the buffer only grows. Doubling makes that
    // rare: 100 quads get indices for 200, which is 1200 of them.
    _indexedQuads = 2 * quads;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < _indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void UiPass::SetUp(const Batch& batch, Engine& engine) const
{
    const ShownElement& shown = *batch.First;
    const CanvasSpace space = shown.Root->Space();
    const Vec2 screen = engine.GetScreen().Size;
    const Mat4 projection = space == CanvasSpace::Screen ? glm::ortho(0.0f, screen.x, 0.0f, screen.y)
                                                         : engine.Graphics().MainCamera()->ViewProjection();
    batch.Program->Use();
    batch.Program->Set("projection", projection);

    const bool clips = shown.Clip && space == CanvasSpace::Screen;
    (clips ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (clips)
    {
        // The projection and glScissor both count from the lower left corner, so the rectangle
        // needs no flip. A minimum of 10.4, 20.6 and a size of 99.7, 50.2 become 10, 21, 100, 50.
        const Rect area = shown.Clip->UiRect().WorldRect();
        const glm::ivec4 box = glm::round(Vec4(area.Min, area.Size));
        glScissor(box.x, box.y, box.z, box.w);
    }
}

} // namespace cellblock
