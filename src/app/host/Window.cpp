/*
 * Opens an SDL window with an OpenGL ES 3 context, either on a display or offscreen, and feeds its
 * events to the engine. Pump is the heart of it: it drains SDL's queue, turns mouse and touch into
 * one stream of pointer events, notes when the window leaves the foreground, and answers false
 * once the program should close. Mouse and finger share that stream, so whichever presses first
 * holds it until released.
 */
#include "app/host/Window.h"

#include "engine/Engine.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr Vec2 PHONE_SIZE{540, 1170};

/// Leaves room for the title bar.
constexpr float SCREEN_SHARE = 0.92f;

[[noreturn]] void Fail(std::string_view problem)
{
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

glm::ivec2 FittingSize()
{
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return PHONE_SIZE;
    // The height alone decides, and both sides shrink alike. A usable height of 1000 leaves 920
    // for the window, a factor of about 0.79, and so a width of about 424; a height of 1440 keeps
    // the full size.
    return PHONE_SIZE * std::min(1.0f, static_cast<float>(screen.h) * SCREEN_SHARE / PHONE_SIZE.y);
}

/// With no display SDL falls back on a driver that shows nothing, which will do only if it was asked for.
bool HasDisplay()
{
    // Needs SDL_Init to have succeeded: before that the driver's name is null, from which no
    // string_view may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// Set when the terminal that started the game has gone.
volatile std::sig_atomic_t hasHungUp = 0;

void OnHangUp(int)
{
    // A signal handler may do little more than set such a flag. Pump reads it on its next call.
    hasHungUp = 1;
}

/// The box shows each line whole, however wide, so a long message is broken between its words.
std::string BrokenIntoLines(const std::string& message)
{
    constexpr std::size_t LINE_LENGTH = 60;
    std::string text;
    std::size_t lineStart = 0;
    for (std::size_t start = 0; start < message.size();)
    {
        const std::size_t end = std::min(message.find(' ', start), message.size());
        // A word that would end beyond 60 characters starts a new line, unless it is already the
        // first on its line; a longer word thus stays whole. With a line from 0 and a word from 58
        // to 63, the break comes before that word and the next line counts from 58.
        if (start > lineStart && end - lineStart > LINE_LENGTH)
        {
            // Overwrites the space added after the previous word, so the text keeps the message's
            // length and its positions.
            text.back() = '\n';
            lineStart = start;
        }
        text.append(message, start, end - start);
        if (end < message.size())
            text += ' ';
        start = end + 1;
    }
    return text;
}

/// From shares of the window, measured from its top left corner.
PointerEvent ToPointer(PointerPhase phase, Vec2 share, Engine& engine)
{
    // Shares count down from the top, while the engine's y counts up from the bottom. On a screen
    // of 540x1170 the share (0.25, 0.1) becomes (135, 1053).
    return {phase, Vec2(share.x, 1 - share.y) * engine.GetScreen().Size};
}

} // namespace

// Delegating to the default constructor completes the object before this body runs. If the body
// throws, the destructor is therefore still called and shuts SDL down.
Window::Window(const char* title, const std::optional<glm::ivec2>& size) : Window()
{
    // SDL would otherwise also report each touch as a mouse event and the reverse, and one press
    // could arrive twice. The third hint lets the click that focuses the window count as a press
    // too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
    if (!HasDisplay())
        throw std::runtime_error("there is no display to open a window on");

    Create(title, size.value_or(FittingSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, MIN_SIZE.x, MIN_SIZE.y);
    // Swapping does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();

    // SDL turns SIGINT and SIGTERM into a close of the window; a hang-up is one too.
    std::signal(SIGHUP, OnHangUp);
}

Window::Window(Offscreen) : Window()
{
    // The override priority beats an SDL_VIDEODRIVER set in the environment. Both hints must be in
    // place before SDL_Init.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGINT and SIGTERM keep their usual effect here, instead of becoming quit events that
    // someone would have to poll.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("cannot draw without a display");
    Create("", MIN_SIZE, SDL_WINDOW_HIDDEN);
}

Window::~Window()
{
    // Either handle can be null after a failed start. The context goes before its window, and both
    // before SDL itself.
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::Create(const char* title, glm::ivec2 size, std::uint32_t flags)
{
    // These attributes apply to windows and contexts created after them, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    // Covers both failures, since without a window there is no context either.
    if (!_context)
        Fail("OpenGL ES 3 is not available");
}

Vec2 Window::PixelSize() const
{
    glm::ivec2 size;
    // In pixels, which on a high-density display are more than the window's own units. The result
    // is at least 1 each way, so that dividing by it is possible.
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimized() const
{
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}

bool Window::Pump(Engine& engine)
{
    // The flag is not reset, so after a hang-up every further call answers false as well.
    if (hasHungUp)
        return false;
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        switch (event.type)
        {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            _hasLeftForeground = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                _hasLeftForeground = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            PostMouse(event, engine);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            PostTouch(event, engine);
            break;
        case SDL_KEYDOWN:
            // A key held down is posted once, not at each repeat.
            if (!event.key.repeat)
                engine.GetInput().PostKeyDown(SDL_GetKeyName(event.key.keysym.sym));
            break;
        default:
            break;
        }
    }
    // Read after the events, when a resize among them has taken effect.
    engine.GetScreen().Size = PixelSize();
    return true;
}

void Window::ShowMessage(const std::string& message)
{
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    // Without a display variable no box is attempted. A variable that is set but empty counts as
    // unset.
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cellblock", BrokenIntoLines(message).c_str(), nullptr);
}

void Window::Swap()
{
    SDL_GL_SwapWindow(_window);
}

void Window::PostMouse(const SDL_Event& event, Engine& engine)
{
    const bool moves = event.type == SDL_MOUSEMOTION;
    const bool presses = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a press while the mouse is already held, and a move or release while it is not, so
    // that each Down is followed by its moves and one Up. Other buttons are ignored, but a move
    // belongs to no button and skips that test.
    if (_finger || presses == _mouseHeld || (!moves && event.button.button != SDL_BUTTON_LEFT))
        return;

    glm::ivec2 size;
    // Mouse positions come in window units, not pixels, so they are divided by the window's size
    // to give shares.
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const Vec2 place = moves ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    const PointerPhase phase = moves ? PointerPhase::Move : presses ? PointerPhase::Down : PointerPhase::Up;
    _mouseHeld = phase != PointerPhase::Up;
    engine.GetInput().Post(ToPointer(phase, place / Vec2(size), engine));
}

void Window::PostTouch(const SDL_Event& event, Engine& engine)
{
    const bool moves = event.type == SDL_FINGERMOTION;
    const bool presses = event.type == SDL_FINGERDOWN;
    // A second finger is ignored until the first lifts. With no finger down the optional is empty
    // and unequal to any id, so stray moves and releases are dropped too.
    if (_mouseHeld || (presses ? _finger.has_value() : _finger != event.tfinger.fingerId))
        return;

    const PointerPhase phase = moves ? PointerPhase::Move : presses ? PointerPhase::Down : PointerPhase::Up;
    _finger = phase == PointerPhase::Up ? std::nullopt : std::optional(event.tfinger.fingerId);
    // SDL already gives finger positions as shares of the window, so unlike the mouse's they need
    // no division.
    engine.GetInput().Post(ToPointer(phase, {event.tfinger.x, event.tfinger.y}, engine));
}

} // namespace cellblock
