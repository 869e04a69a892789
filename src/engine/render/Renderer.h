#pragma once

#include "engine/base/Math.h"
#include "engine/render/DrawStats.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cellblock
{

class Content;
class Engine;
class RenderTarget;
class ScenePass;
class UiPass;

/// A picture in RGB, the top row first.
struct Screenshot
{
    glm::ivec2 Size;
    std::vector<std::uint8_t> Pixels;

    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// Draws a game at the size of its screen, and changes nothing in it. It needs a current OpenGL ES 3 context for all
/// its life, and can draw one game after another as long as they share its content.
class Renderer
{
public:
    explicit Renderer(Content& content);
    ~Renderer();

    DrawStats Draw(Engine& engine);

    /// Copies the frame drawn last into the window's back buffer.
    void Present() const;

    /// The frame drawn last.
    Screenshot Capture() const;

    /// Waits until the frame drawn last is complete.
    void Finish() const;

    std::string DeviceName() const;

private:
    std::unique_ptr<ScenePass> _scene;
    std::unique_ptr<UiPass> _ui;
    std::unique_ptr<RenderTarget> _target;
};

} // namespace cellblock
