#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

    /// Below this the interface has no room; it is also the least size the user can drag the window to.
    static constexpr glm::ivec2 MIN_SIZE{180, 240};
    static constexpr glm::ivec2 MAX_SIZE{8192, 8192};

    /// Without a size, it has the shape of a phone and fits the screen.
    Window(const char* title, const std::optional<glm::ivec2>& size);

    /// Only the context, for drawing pictures; it needs no display.
    explicit Window(Offscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Vec2 PixelSize() const;
    bool IsMinimized() const;

    /// Shows a message in a box of its own and waits until it is closed, where there is a display; nothing otherwise.
    /// It needs no window.
    static void ShowMessage(const std::string& message);

    /// Hands the window's size, the pointer and the keys to an engine. False once the window has been closed, also
    /// by SIGINT, SIGTERM or SIGHUP.
    bool Pump(Engine& engine);

    /// Whether the application has gone to the background or lost the focus since the last call.
    bool TakeLeftForeground() { return std::exchange(_hasLeftForeground, false); }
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

    bool _hasLeftForeground = false;
};

} // namespace cellblock
