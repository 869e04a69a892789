/*
 * Draws a frame off screen, to be shown in a window or saved as a PNG. The scene and the UI inside
 * it go into the multisampled picture, and the UI on top goes onto the resolved one. Present and
 * Capture read that same target, so they repeat the last frame until Draw runs again.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScenePass.h"
#include "engine/render/UiPass.h"
#include "engine/render/Viewpoint.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <fstream>

namespace cellblock
{

namespace
{

constexpr int RGB = 3;
constexpr int RGBA = 4;

} // namespace

void Screenshot::SavePng(const std::filesystem::path& file) const
{
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means tightly packed rows. The flush brings out write errors that buffering
    // would otherwise hide until the stream closes.
    if (!stbi_write_png_to_func(write, &stream, Size.x, Size.y, RGB, Pixels.data(), 0) || !stream.flush())
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

Renderer::Renderer(Content& content)
    : _scene(std::make_unique<ScenePass>()), _ui(std::make_unique<UiPass>(content)),
      _target(std::make_unique<RenderTarget>(glm::ivec2(1)))
{
}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(Engine& engine)
{
    const glm::ivec2 size = glm::max(engine.GetScreen().Size, 1.0f);
    if (_target->Size() != size)
        _target = std::make_unique<RenderTarget>(size);

    DrawStats stats;
    const Camera* camera = engine.Graphics().MainCamera();
    std::optional<Viewpoint> view;
    // This must come before the target is bound, because updating the shadow map sets another
    // framebuffer and viewport.
    if (camera)
        _scene->Prepare(engine.Graphics(), view.emplace(*camera), stats);

    const Color background = camera ? camera->Background : TRANSPARENT;
    _target->Bind();
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (view)
        _scene->Draw(*view, stats);
    stats.DrawCalls += _ui->DrawInScene(engine);
    _target->Resolve();
    stats.DrawCalls += _ui->DrawOnTop(engine);
    return stats;
}

void Renderer::Present() const
{
    _target->CopyToWindow();
}

Screenshot Renderer::Capture() const
{
    const std::vector<std::uint8_t> pixels = _target->ReadPixels();
    Screenshot shot{_target->Size()};
    for (int row = shot.Size.y - 1; row >= 0; --row)
    {
        for (int column = 0; column < shot.Size.x; ++column)
        {
            // Row 0 is the bottom one, so copying starts at the last row: in a 2x2 picture the
            // first pixel taken begins at byte (1 * 2 + 0) * 4 = 8. Its alpha byte is dropped.
            const auto pixel = pixels.begin() + (static_cast<std::ptrdiff_t>(row) * shot.Size.x + column) * RGBA;
            shot.Pixels.insert(shot.Pixels.end(), pixel, pixel + RGB);
        }
    }
    return shot;
}

void Renderer::Finish() const
{
    glFinish();
}

std::string Renderer::DeviceName() const
{
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

} // namespace cellblock
