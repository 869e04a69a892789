#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace cellblock
{

class Engine;

/// A window with a current OpenGL ES 3 context. Making one throws if there is no display or no such context.
class Window
{
public:
    struct Offscreen
    {
    };

    /// Without a size, it has the shape of a phone and fits the screen.
    Window(const char* title, const std::optional<glm::ivec2>& size);

    /// Only the context, for drawing pictures; it needs no display.
    explicit Window(Offscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Vec2 PixelSize() const;
    bool IsMinimized() const;

    /// Hands the window's size, the pointer and the keys to an engine. False once the window has been closed.
    bool Pump(Engine& engine);
    void Swap();

private:
    /// The others start from this one, so that the destructor runs if they throw.
    Window() = default;

    void Create(const char* title, glm::ivec2 size, std::uint32_t flags);
    void PostMouse(const SDL_Event& event, Engine& engine);
    void PostTouch(const SDL_Event& event, Engine& engine);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;

    /// The mouse and the fingers are one pointer, which belongs to whichever came down first.
    bool _mouseHeld = false;
    std::optional<std::int64_t> _finger;
};

} // namespace cellblock
